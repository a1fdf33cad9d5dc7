#pragma once
// DataFile: reads one of the game's data files (settings, translations, pictures, messages) whole, and
// says in words a player or a packager can act on why it could not: it does not exist, it is a folder or
// a device, it is larger than the caller allows, or the system refuses to read it. A device or a pipe is
// never read, so a file that was swapped for one cannot hang the game or fill its memory.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class DataFile {
  public:
    enum class Status {
        Read,     // text holds the whole file
        Missing,  // nothing is there (why says so)
        Refused,  // something is there but it was not read (why says what)
    };
    /// Reads path into text when it is a plain file of at most maxBytes. Otherwise text is left empty
    /// and why holds the reason, worded to follow "cannot read PATH: ".
    static Status Read(const std::string& path, size_t maxBytes, std::string& text, std::string& why);

    /// The JSON document in text, or nothing with why saying where and what is wrong
    /// ("line 3, column 6: syntax error while parsing object separator - ...").
    static std::optional<nlohmann::json> ParseJson(const std::string& text, std::string& why);

    /// A size for messages: "512 bytes", "64 KB", "4 MB".
    static std::string SizeText(size_t bytes);
};

}  // namespace engine
