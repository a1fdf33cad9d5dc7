#pragma once
// ProcessLauncher: starts a helper program (the desktop's address opener) without a shell. The program
// is found on PATH and gets each argument exactly as given, with standard input and output on
// /dev/null. Children are reaped without blocking, so none is left as a zombie.
#include <string>
#include <vector>

namespace engine {

class ProcessLauncher {
  public:
    /// Starts program with args (argv[1..]); no shell ever sees them. False (logged) when it cannot be
    /// started. Also reaps children that have already ended.
    static bool Launch(const std::string& program, const std::vector<std::string>& args);
    /// Collects children that have ended, without waiting; returns how many are still running.
    static int Reap();
};

}  // namespace engine
