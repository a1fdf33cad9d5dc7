/*
 * Starts programs directly with posix_spawnp and keeps their process ids in one process-wide list
 * until Reap finds them ended. Launch sweeps that list before doing anything else, so ended
 * children are collected even when the new launch is refused. A true result means the child was
 * started, not that its work succeeded.
 */
#include "engine/platform/process_launcher.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/log.hpp"

extern "C" char** environ;

namespace engine {
namespace {
std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

// Owns the spawn file actions so that every exit path destroys them.
struct FileActions {
    posix_spawn_file_actions_t actions;
    // False when init failed; actions must then be neither used nor destroyed.
    bool ok;
    FileActions() { ok = posix_spawn_file_actions_init(&actions) == 0; }
    ~FileActions() {
        if (ok) posix_spawn_file_actions_destroy(&actions);
    }
    // A copy would destroy the same actions twice.
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
};
}  // namespace

int ProcessLauncher::Reap() {
    auto& children = Children();
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](pid_t pid) {
                                      int status = 0;
                                      // Waits for each recorded pid by name, not for any child, so
                                      // children started elsewhere in the process keep their exit
                                      // status. WNOHANG returns 0 for one still running, which
                                      // stays in the list, as does one whose wait was interrupted.
                                      const pid_t r = waitpid(pid, &status, WNOHANG);
                                      // Ended, or no longer ours to wait for (ECHILD): either way it is gone.
                                      return r == pid || (r < 0 && errno != EINTR);
                                  }),
                   children.end());
    return int(children.size());
}

bool ProcessLauncher::Launch(const std::string& program, const std::vector<std::string>& args) {
    Reap();
    if (program.empty()) {
        Log::Warning("launch refused: no program given");
        return false;
    }
#ifdef __EMSCRIPTEN__
    // A page starts no programs; the browser build opens addresses through the browser instead.
    (void)args;
    Log::Warning("launch of " + program + " refused: the browser build starts no programs");
    return false;
#else
    FileActions files;
    // These opens take place in the child, on descriptors 0, 1 and 2; the game's own streams are
    // untouched.
    if (!files.ok || posix_spawn_file_actions_addopen(&files.actions, 0, "/dev/null", O_RDONLY, 0) != 0 ||
        posix_spawn_file_actions_addopen(&files.actions, 1, "/dev/null", O_WRONLY, 0) != 0 ||
        posix_spawn_file_actions_addopen(&files.actions, 2, "/dev/null", O_WRONLY, 0) != 0) {
        Log::Warning("launch of " + program + " failed: cannot set up its standard streams");
        return false;
    }
    // argv needs writable char pointers, so the strings are copied. The list must be complete
    // before any data() is taken, because a later reallocation could leave the pointers dangling.
    std::vector<std::string> owned;
    owned.reserve(args.size() + 1);
    owned.push_back(program);
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : owned) argv.push_back(a.data());
    // The null ends the argument list: launching "xdg-open" with one address gives the program
    // name, the address, then null.
    argv.push_back(nullptr);

    pid_t pid = 0;
    // The error comes back as the return value, so errno is not consulted.
    const int err = posix_spawnp(&pid, program.c_str(), &files.actions, nullptr, argv.data(), environ);
    if (err != 0) {
        Log::Warning("launch of " + program + " failed: " + std::strerror(err));
        return false;
    }
    // Reap waits just for listed pids; a child left out would stay a zombie after ending.
    Children().push_back(pid);
    return true;
#endif
}

}  // namespace engine
