#pragma once
// The debug log: plain lines to standard error and, once a data directory is known, to a file there.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    /// Writes one line at Info level.
    static void Info(std::string_view line);
    /// Writes one line at Warning level.
    static void Warning(std::string_view line);
    /// Writes one line at Error level.
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);
    /// Also appends every line to this file (empty path: stop). The file is opened for append.
    static void SetFile(const std::string& path);
    /// Lines below this level are not written to standard error (the file still gets them).
    static void SetConsoleLevel(LogLevel level);
    /// Receives every line; for tests. Pass an empty function to remove.
    static void SetListener(std::function<void(LogLevel, std::string_view)> listener);
};

}  // namespace engine
