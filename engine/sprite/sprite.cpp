/*
 * Works out the natural pixel size of an SVG document from its text alone and holds the finished
 * sprite. ParseSvgSize lets FindRootSvg locate the root tag, collects width, height and viewBox
 * from its attributes, and passes them to ParseLength and ParseViewBox, which both build on
 * ParseNumber. Explicit lengths win over the viewBox, which fills in a missing side or both. The
 * helpers report failure by returning false, and the caller's size is written only on success.
 */
#include "engine/sprite/sprite.hpp"

#include <cctype>
#include <string_view>

namespace engine {
namespace {
// Each constructed sprite takes the next id, so the same file loaded again gets a new one and does
// not match textures cached for the old one.
uint64_t nextSpriteId = 1;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// A plain decimal number (sign, digits, fraction, exponent), independent of the C locale.
bool ParseNumber(std::string_view s, size_t& pos, double& out) {
    // Works on a copy of the position; pos and out change only on success.
    size_t i = pos;
    double sign = 1;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) sign = s[i++] == '-' ? -1 : 1;
    double value = 0;
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        value = value * 10 + (s[i++] - '0');
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        // Each digit weighs a tenth of the one before: "2.25" adds 2 * 0.1 and 5 * 0.01 to 2.
        double scale = 0.1;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            value += (s[i++] - '0') * scale;
            scale *= 0.1;
            digits = true;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, while "-" and "." fail.
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // The exponent is read ahead with j and taken only if it has digits. In "12em" the number
        // ends before the "e", which leaves "em" for ParseLength to refuse as a unit.
        size_t j = i + 1;
        int expSign = 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expSign = s[j++] == '-' ? -1 : 1;
        int exponent = 0;
        bool expDigits = false;
        // The limit stops reading once the exponent reaches 400, which keeps the int from
        // overflowing and bounds the scaling loop below.
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) && exponent < 400) {
            exponent = exponent * 10 + (s[j++] - '0');
            expDigits = true;
        }
        if (expDigits) {
            for (int k = 0; k < exponent; ++k) value = expSign > 0 ? value * 10 : value / 10;
            i = j;
        }
    }
    out = sign * value;
    pos = i;
    return true;
}

// A length in pixels; percentages and font-relative units have no natural size and fail.
bool ParseLength(std::string_view s, double& px) {
    size_t pos = 0;
    while (pos < s.size() && IsSpace(s[pos])) ++pos;
    double v = 0;
    // An attribute that was not found arrives as an empty view and fails here, so missing and
    // unreadable lengths are treated alike.
    if (!ParseNumber(s, pos, v)) return false;
    size_t end = s.size();
    while (end > pos && IsSpace(s[end - 1])) --end;
    const std::string_view unit = s.substr(pos, end - pos);
    double perUnit = 0;
    if (unit.empty() || unit == "px")
        perUnit = 1;
    else if (unit == "pt")
        perUnit = 96.0 / 72.0;
    else if (unit == "pc")
        perUnit = 16;
    else if (unit == "in")
        perUnit = 96;
    else if (unit == "cm")
        perUnit = 96.0 / 2.54;
    else if (unit == "mm")
        perUnit = 96.0 / 25.4;
    else
        return false;
    // Absolute units convert at 96 pixels to the inch, so "72pt" gives 96. Zero and negative
    // lengths return false, and the caller then turns to the viewBox.
    px = v * perUnit;
    return px > 0;
}

bool ParseViewBox(std::string_view s, double& w, double& h) {
    double n[4];
    size_t pos = 0;
    for (double& v : n) {
        while (pos < s.size() && (IsSpace(s[pos]) || s[pos] == ',')) ++pos;
        if (!ParseNumber(s, pos, v)) return false;
    }
    // The first two numbers are the origin and do not affect the size: "0 0 24 12" gives 24 by 12.
    w = n[2];
    h = n[3];
    return w > 0 && h > 0;
}

// Finds the start of the root <svg> tag past the prolog, comments and doctype.
size_t FindRootSvg(std::string_view text) {
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        const std::string_view rest = text.substr(pos);
        // Comments are tested before the general "<!" case because their text may contain ">",
        // which would end the skip too early.
        if (rest.substr(0, 4) == "<!--") {
            const size_t end = text.find("-->", pos + 4);
            if (end == std::string_view::npos) return std::string_view::npos;
            pos = end + 3;
        } else if (rest.substr(0, 2) == "<?" || rest.substr(0, 2) == "<!") {
            const size_t end = text.find('>', pos);
            if (end == std::string_view::npos) return std::string_view::npos;
            pos = end + 1;
        } else {
            // The first element is the root; it must be <svg> (optionally with a namespace prefix).
            size_t nameEnd = pos + 1;
            while (nameEnd < text.size() && !IsSpace(text[nameEnd]) && text[nameEnd] != '>' &&
                   text[nameEnd] != '/')
                ++nameEnd;
            std::string_view name = text.substr(pos + 1, nameEnd - pos - 1);
            if (const size_t colon = name.find(':'); colon != std::string_view::npos)
                name = name.substr(colon + 1);
            // The result is the position just after the tag name, where the attributes begin. With
            // a prefix, "svg:svg" is accepted as well.
            return name == "svg" ? nameEnd : std::string_view::npos;
        }
    }
    return std::string_view::npos;
}
}  // namespace

Sprite::Sprite(std::string name, std::string svgText, Vector2 pixelSize, Vector2 pivot)
    : name_(std::move(name)),
      svg_(std::move(svgText)),
      pixelSize_(pixelSize),
      pivot_(pivot),
      id_(nextSpriteId++) {}

bool Sprite::ParseSvgSize(const std::string& svgText, Vector2& pixelSize) {
    const std::string_view text(svgText);
    size_t pos = FindRootSvg(text);
    if (pos == std::string_view::npos) return false;
    // These are views into svgText, so nothing is copied and they must not outlive it.
    std::string_view width, height, viewBox;
    // Attributes of the root tag: name = "value" or name = 'value'.
    while (pos < text.size()) {
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        if (pos >= text.size() || text[pos] == '>' || text[pos] == '/') break;
        const size_t nameStart = pos;
        while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != '=' && text[pos] != '>') ++pos;
        const std::string_view attr = text.substr(nameStart, pos - nameStart);
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        if (pos >= text.size() || text[pos] != '=') continue;  // a bare attribute has no value
        ++pos;
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        // An unquoted value fails the whole document instead of being guessed at.
        if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\'')) return false;
        const char quote = text[pos++];
        const size_t end = text.find(quote, pos);
        if (end == std::string_view::npos) return false;
        const std::string_view value = text.substr(pos, end - pos);
        pos = end + 1;
        // Names are compared exactly, including case, and a repeated attribute overrides the
        // earlier one.
        if (attr == "width")
            width = value;
        else if (attr == "height")
            height = value;
        else if (attr == "viewBox")
            viewBox = value;
    }
    double w = 0, h = 0, vw = 0, vh = 0;
    const bool hasW = ParseLength(width, w);
    const bool hasH = ParseLength(height, h);
    const bool hasBox = ParseViewBox(viewBox, vw, vh);
    if (hasW && hasH) {
        pixelSize = {float(w), float(h)};
    } else if (hasBox && hasW) {
        // With width 48 and a 24 by 12 box, the height is 48 * 12 / 24 = 24. The division is sound
        // because ParseViewBox accepts only sides above zero.
        pixelSize = {float(w), float(w * vh / vw)};  // the other side follows the box's aspect
    } else if (hasBox && hasH) {
        pixelSize = {float(h * vw / vh), float(h)};
    } else if (hasBox) {
        pixelSize = {float(vw), float(vh)};
    } else {
        // Reached without a usable viewBox when at least one length is missing too; a width alone
        // does not give a size.
        return false;
    }
    return true;
}

}  // namespace engine
