/*
 * Converts between UTF-8 bytes and code points. Decoding moves the caller's position forward even
 * on bad input, so a loop such as the one in CountCodePoints ends.
 */
#include "engine/text/utf8.hpp"

namespace engine {

// pos must be inside utf8. A bad sequence advances by one byte only, so a valid character right
// after it is still found.
uint32_t DecodeUtf8(std::string_view utf8, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(utf8[i]); };
    const uint8_t lead = byte(pos);
    int extra = 0;
    uint32_t cp = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // The minimum exposes overlong forms: C0 80 decodes to 0, below 0x80, and is rejected.
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return REPLACEMENT_CHARACTER;
    }
    // E2 82 at the end of the text gives two replacements, one for each byte.
    if (pos + size_t(extra) >= utf8.size()) {  // cut off at the end
        ++pos;
        return REPLACEMENT_CHARACTER;
    }
    for (int i = 1; i <= extra; ++i) {
        const uint8_t b = byte(pos + size_t(i));
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return REPLACEMENT_CHARACTER;
        }
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return REPLACEMENT_CHARACTER;
    }
    pos += size_t(extra) + 1;
    return cp;
}

size_t CountCodePoints(std::string_view utf8) {
    size_t n = 0;
    for (size_t pos = 0; pos < utf8.size(); ++n) DecodeUtf8(utf8, pos);
    return n;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    // Replaced up front, so the branches below encode only valid code points.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT_CHARACTER;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace engine
