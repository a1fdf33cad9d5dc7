#pragma once
// How a stored row becomes a value: the type column names the kind, and the value column may hold it as
// SQLite stored it or as text typed in by hand. Kept apart from SQLite so that any row can be checked
// without a database.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/store/prefs_value.hpp"

namespace engine {

/// One value column as SQLite hands it out.
struct StoredCell {
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string_view bytes;  // text or blob content
};

class PrefsCodec {
  public:
    static constexpr const char* TYPE_INT = "int";
    static constexpr const char* TYPE_FLOAT = "float";
    static constexpr const char* TYPE_STRING = "string";

    /// Reads a row's value; false when the type is unknown or the cell does not hold that type.
    static bool Decode(std::string_view type, const StoredCell& cell, PrefsValue& out);
    /// A stored text made fit for one log line: control bytes hidden, long texts cut.
    static std::string ForLog(std::string_view text);
};

}  // namespace engine
