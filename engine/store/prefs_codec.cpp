/*
 * Turns a row's type name and cell into a typed value, and shortens stored text for the log.
 * Decode picks a reader by the type name, and the reader then goes by the cell's own kind, so an
 * int may also come from text. No state is kept, and out is assigned only on success.
 */
#include "engine/store/prefs_codec.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>

namespace engine {
namespace {

std::optional<int32_t> DecodeInt(const StoredCell& cell) {
    int64_t v = 0;
    if (cell.kind == StoredCell::Kind::Integer) {
        v = cell.integer;
    } else if (cell.kind == StoredCell::Kind::Text) {
        // Hand edits with the sqlite3 tool often store numbers as text.
        const char* begin = cell.bytes.data();
        const char* end = begin + cell.bytes.size();
        auto [stop, ec] = std::from_chars(begin, end, v);
        // The whole text must be a number: empty text, "12 " and "+5" are refused.
        if (ec != std::errc() || stop != end) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Parsing in 64 bits lets 3000000000 reach this check and be refused instead of wrapping.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(v);
}

std::optional<float> DecodeFloat(const StoredCell& cell) {
    double v = 0;
    switch (cell.kind) {
        case StoredCell::Kind::Real:
            v = cell.real;
            break;
        case StoredCell::Kind::Integer:
            v = double(cell.integer);
            break;
        // SQLite stores a NaN as NULL, so NULL is how a stored NaN comes back.
        case StoredCell::Kind::Null:
            return std::numeric_limits<float>::quiet_NaN();
        case StoredCell::Kind::Text: {
            std::istringstream in{std::string(cell.bytes)};
            in.imbue(std::locale::classic());
            in >> v;
            // Trailing blanks pass, other leftovers do not: "1.5 " reads, "1.5x" is refused.
            if (in.fail() || !(in >> std::ws).eof()) return std::nullopt;
            break;
        }
        default:
            return std::nullopt;
    }
    // 1e39 is finite as a double but infinite as a float, so it is refused; a stored infinity
    // passes.
    if (std::isfinite(v) && !std::isfinite(float(v))) return std::nullopt;
    return float(v);
}

}  // namespace

// An out parameter rather than optional<variant>: GCC 12 warns falsely about the latter.
bool PrefsCodec::Decode(std::string_view type, const StoredCell& cell, PrefsValue& out) {
    if (type == TYPE_INT) {
        if (auto v = DecodeInt(cell)) return out = *v, true;
    } else if (type == TYPE_FLOAT) {
        if (auto v = DecodeFloat(cell)) return out = *v, true;
    } else if (type == TYPE_STRING) {
        if (cell.kind == StoredCell::Kind::Text) return out = std::string(cell.bytes), true;
    }
    return false;
}

std::string PrefsCodec::ForLog(std::string_view text) {
    constexpr size_t MAX_BYTES = 80;
    std::string shown(text.substr(0, MAX_BYTES));
    if (text.size() > MAX_BYTES) shown += "...";
    // The unsigned comparison spares UTF-8 bytes from 0x80 up, which are negative where char is
    // signed.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return shown;
}

}  // namespace engine
