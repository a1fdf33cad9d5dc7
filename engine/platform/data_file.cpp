/*
 * Loads a whole file under a size cap and parses JSON, turning failures into short phrases for a
 * message. Read opens the path first and then examines the open descriptor, so the type and size
 * it checks belong to the very file it reads.
 */
#include "engine/platform/data_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFile::Status DataFile::Read(const std::string& path, size_t maxBytes, std::string& text,
                                std::string& why) {
    text.clear();
    why.clear();
    // Non-blocking, so that a pipe put in the file's place cannot stop the game in open().
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // ENOTDIR means a parent in the path is not a folder, so nothing can exist there either.
        if (err == ENOENT || err == ENOTDIR) {
            why = "it does not exist";
            return Status::Missing;
        }
        why = err == EACCES ? "permission denied" : std::strerror(err);
        return Status::Refused;
    }
    struct stat st {};
    Status status = Status::Refused;
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        why = "it is a folder, not a file";
    } else if (!S_ISREG(st.st_mode)) {
        why = "it is not a plain file (a device, a pipe or a socket)";
    } else if (size_t(st.st_size) > maxBytes) {
        std::string size = SizeText(size_t(st.st_size));
        // SizeText rounds down, so a file just over the cap can print the same as the cap. With
        // maxBytes 65536, a file of 65537 bytes would be "64 KB, more than the 64 KB allowed"; the
        // exact byte count is shown instead.
        if (size == SizeText(maxBytes)) size = std::to_string(st.st_size) + " bytes";
        why = "it is " + size + ", more than the " + SizeText(maxBytes) + " allowed";
    } else {
        text.resize(size_t(st.st_size));
        size_t got = 0;
        while (got < text.size()) {
            // One read may deliver less than was asked for, so the loop continues from got until
            // the size seen by fstat is reached.
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::strerror(errno);
                break;
            }
            if (n == 0) break;  // it shrank while being read: keep what is there
            got += size_t(n);
        }
        // Drops the zero bytes that the earlier resize left after the last byte read.
        text.resize(got);
        if (why.empty())
            status = Status::Read;
        else
            text.clear();
    }
    ::close(fd);
    return status;
}

std::optional<nlohmann::json> DataFile::ParseJson(const std::string& text, std::string& why) {
    why.clear();
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 6: syntax error ..." without
        // the library's own label.
        std::string what = e.what();
        // Skipping 4 characters removes " at " and leaves the text starting at "line".
        if (const size_t at = what.find(" at line "); at != std::string::npos)
            what = what.substr(at + 4);
        else if (const size_t label = what.find("] "); label != std::string::npos)
            what = what.substr(label + 2);
        why = what;
        return std::nullopt;
    }
}

std::string DataFile::SizeText(size_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + " bytes";
    if (bytes < size_t(1) << 20) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes >> 20) + " MB";
}

}  // namespace engine
