/*
 * Filters and fans out log lines. The level helpers feed Write, which sends a line to standard
 * error if it passes the console threshold, then to the open file, then to the listener. All
 * settings live in one function-local state object, created on first use, so logging needs no
 * setup call.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <fstream>
#include <memory>

namespace engine {
namespace {
struct LogState {
    std::unique_ptr<std::ofstream> file;
    LogLevel consoleLevel = LogLevel::Info;
    std::function<void(LogLevel, std::string_view)> listener;
};
LogState& TheLog() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = TheLog();
    // The precision argument bounds the print, since a string_view need not end in a null
    // character.
    if (level >= s.consoleLevel) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
    if (s.file && *s.file) {
        *s.file << Prefix(level) << line << '\n';
        s.file->flush();
    }
    if (s.listener) s.listener(level, line);
}

void Log::SetFile(const std::string& path) {
    LogState& s = TheLog();
    // Closes the old file first, so reopening the same path starts from flushed content.
    s.file.reset();
    if (!path.empty()) s.file = std::make_unique<std::ofstream>(path, std::ios::app);
}

void Log::SetConsoleLevel(LogLevel level) { TheLog().consoleLevel = level; }

void Log::SetListener(std::function<void(LogLevel, std::string_view)> listener) {
    TheLog().listener = std::move(listener);
}

}  // namespace engine
