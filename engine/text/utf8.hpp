#pragma once
// UTF-8 decoding for the text area. Malformed bytes read as U+FFFD one byte at a time, so a bad string
// still lays out instead of stopping the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

constexpr uint32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// The code point starting at byte pos; pos moves past it (by at least one byte). pos must be < size.
uint32_t DecodeUtf8(std::string_view utf8, size_t& pos);
/// Number of code points (malformed bytes count one each).
size_t CountCodePoints(std::string_view utf8);
/// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, uint32_t codePoint);

}  // namespace engine
