#pragma once
// A fresh folder for a benchmark's data (the store, the log), under the system's temporary folder.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

/// Makes a new empty folder and returns its path (the temporary folder itself if that fails).
inline std::string MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ghosttracks-bench-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? std::string(buf.data()) : std::filesystem::temp_directory_path().string();
}

}  // namespace bench
