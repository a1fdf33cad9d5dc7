#include "engine/backend/svg_rasterizer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/backend/png_io.hpp"
#include "engine/sprite/sprite.hpp"

namespace engine {

namespace {
// Replaces the value of attribute `name` inside the root tag [begin, end) of `svg`; false when absent.
bool SetRootAttribute(std::string& svg, size_t begin, size_t& end, const std::string& name,
                      const std::string& value) {
    for (size_t at = svg.find(name + "=\"", begin); at != std::string::npos && at < end;
         at = svg.find(name + "=\"", at + 1)) {
        const char before = svg[at - 1];
        if (before != ' ' && before != '\n' && before != '\t' && before != '\r')
            continue;  // not stroke-width
        const size_t open = at + name.size() + 2;
        const size_t close = svg.find('"', open);
        if (close == std::string::npos || close >= end) return false;
        svg.replace(open, close - open, value);
        end = end + value.size() - (close - open);
        return true;
    }
    return false;
}

// A document whose root says preserveAspectRatio="none" asks to be stretched to any box. The loader
// scales uniformly to fit, so such a document is given the box's own size: its view box then stretches
// over exactly width x height pixels instead of leaving a thin, partly covered column at one side.
std::string StretchedToBox(const std::string& svgText, int width, int height) {
    const size_t root = svgText.find("<svg");
    if (root == std::string::npos) return svgText;
    size_t end = svgText.find('>', root);
    if (end == std::string::npos) return svgText;
    const std::string tag = svgText.substr(root, end - root);
    if (tag.find("preserveAspectRatio=\"none\"") == std::string::npos ||
        tag.find("viewBox=") == std::string::npos)
        return svgText;
    std::string svg = svgText;
    if (!SetRootAttribute(svg, root, end, "width", std::to_string(width)) ||
        !SetRootAttribute(svg, root, end, "height", std::to_string(height)))
        return svgText;
    return svg;
}
// The value of attribute name in the root tag [begin, end), or empty.
std::string RootAttribute(const std::string& svg, size_t begin, size_t end, const std::string& name) {
    for (size_t at = svg.find(name + "=\"", begin); at != std::string::npos && at < end;
         at = svg.find(name + "=\"", at + 1)) {
        const char before = svg[at - 1];
        if (before != ' ' && before != '\n' && before != '\t' && before != '\r') continue;
        const size_t open = at + name.size() + 2;
        const size_t close = svg.find('"', open);
        if (close == std::string::npos || close >= end) return {};
        return svg.substr(open, close - open);
    }
    return {};
}

// Sets attribute name of the root tag, adding it when absent.
void PutRootAttribute(std::string& svg, size_t begin, size_t& end, const std::string& name,
                      const std::string& value) {
    if (SetRootAttribute(svg, begin, end, name, value)) return;
    const std::string added = " " + name + "=\"" + value + "\"";
    svg.insert(begin + 4, added);  // right after "<svg"
    end += added.size();
}

Image Decode(const std::string& svg, int width, int height, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return {};
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface) {
        if (error) *error = std::string("SVG rasterisation failed: ") + IMG_GetError();
        return {};
    }
    Image image = ImageFromSurface(surface, error);
    SDL_FreeSurface(surface);
    return image;
}
bool IsNameChar(char c) {
    return !(c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '>' || c == '/' || c == '=' ||
             c == '<' || c == '"' || c == '\'');
}
}  // namespace

bool SvgRasterizer::CheckMarkup(const std::string& text, std::string* error) {
    struct Open {
        std::string name;
        size_t at;
    };
    std::vector<Open> open;
    bool sawRoot = false;
    const auto lineOf = [&](size_t at) {
        return std::to_string(1 +
                              std::count(text.begin(), text.begin() + long(std::min(at, text.size())), '\n'));
    };
    const auto fail = [&](size_t at, const std::string& what) {
        if (error) *error = "line " + lineOf(at) + ": " + what;
        return false;
    };
    // Past the next `end` from `from`; npos (the failure said) when the construct at start never ends.
    const auto skipPast = [&](size_t from, const std::string& end, size_t start, const char* what) {
        const size_t found = text.find(end, from);
        if (found == std::string::npos) {
            fail(start, std::string(what) + " is never closed");
            return std::string::npos;
        }
        return found + end.size();
    };
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string::npos) {
        const size_t start = pos;
        if (text.compare(pos, 4, "<!--") == 0) {
            if ((pos = skipPast(pos + 4, "-->", start, "a comment")) == std::string::npos) return false;
        } else if (text.compare(pos, 9, "<![CDATA[") == 0) {
            if ((pos = skipPast(pos + 9, "]]>", start, "a CDATA section")) == std::string::npos) return false;
        } else if (text.compare(pos, 2, "<?") == 0) {
            if ((pos = skipPast(pos + 2, "?>", start, "a processing instruction")) == std::string::npos)
                return false;
        } else if (text.compare(pos, 2, "<!") == 0) {
            // A doctype, perhaps with an internal subset in brackets.
            const size_t bracket = text.find('[', pos), close = text.find('>', pos);
            const char* end = bracket < close ? "]>" : ">";
            if ((pos = skipPast(pos + 2, end, start, "a doctype")) == std::string::npos) return false;
        } else if (text.compare(pos, 2, "</") == 0) {
            size_t end = pos + 2;
            while (end < text.size() && IsNameChar(text[end])) ++end;
            const std::string name = text.substr(pos + 2, end - pos - 2);
            while (end < text.size() &&
                   (text[end] == ' ' || text[end] == '\t' || text[end] == '\n' || text[end] == '\r'))
                ++end;
            if (end >= text.size() || text[end] != '>')
                return fail(start, "the end tag </" + name + " is not closed");
            if (open.empty()) return fail(start, "</" + name + "> closes no open element");
            if (open.back().name != name)
                return fail(start, "</" + name + "> closes <" + open.back().name + "> (opened on line " +
                                       lineOf(open.back().at) + ")");
            open.pop_back();
            pos = end + 1;
        } else {
            size_t end = pos + 1;
            while (end < text.size() && IsNameChar(text[end])) ++end;
            const std::string name = text.substr(pos + 1, end - pos - 1);
            if (name.empty()) return fail(start, "a '<' that starts no tag");
            if (sawRoot && open.empty())
                return fail(start, "<" + name + "> after the end of the root element");
            // Attributes up to the tag's end; a '>' inside a quoted value does not end it.
            char quote = 0;
            size_t quoteAt = 0;
            for (; end < text.size(); ++end) {
                const char c = text[end];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                    quoteAt = end;
                } else if (c == '>' || c == '<') {
                    break;
                }
            }
            if (quote) return fail(quoteAt, "a quoted value in <" + name + "> is never closed");
            if (end >= text.size() || text[end] == '<')
                return fail(start, "the tag <" + name + " is not closed");
            if (open.empty()) sawRoot = true;
            if (text[end - 1] != '/') open.push_back({name, start});
            pos = end + 1;
        }
    }
    if (!open.empty())
        return fail(text.size(), "the file ends inside <" + open.back().name + "> (opened on line " +
                                     lineOf(open.back().at) + "); it looks cut short");
    if (!sawRoot) return fail(0, "no element: this is not an SVG document");
    return true;
}


Image SvgRasterizer::RasterizeRows(const std::string& svgText, int width, int height, int firstRow, int rows,
                                   Vector2* size, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return Image{};
    };
    if (width <= 0 || height <= 0 || rows <= 0 || firstRow < 0) return fail("no rows to rasterise");
    std::string svg = StretchedToBox(svgText, width, height);
    Vector2 natural;
    if (!Sprite::ParseSvgSize(svg, natural) || natural.x <= 0 || natural.y <= 0)
        return fail("the SVG has no usable size");
    const size_t root = svg.find("<svg");
    size_t end = root == std::string::npos ? std::string::npos : svg.find('>', root);
    if (end == std::string::npos) return fail("the SVG has no root tag");
    // The user-space box the document shows: its view box, or its own size.
    double vx = 0, vy = 0, vw = natural.x, vh = natural.y;
    if (const std::string box = RootAttribute(svg, root, end, "viewBox"); !box.empty()) {
        std::string spaced = box;
        for (char& c : spaced)
            if (c == ',') c = ' ';
        if (std::sscanf(spaced.c_str(), "%lf %lf %lf %lf", &vx, &vy, &vw, &vh) != 4 || vw <= 0 || vh <= 0)
            return fail("the SVG's view box does not parse");
        // A box of other proportions is centred in the document by the loader: not cut into bands here.
        if (std::fabs(vw / vh - double(natural.x) / double(natural.y)) > 1e-3 * (vw / vh))
            return fail("the SVG's view box and size differ in proportions");
    }
    // The whole picture as the loader makes it: the document scaled evenly to fit the box, rounded up.
    const float k = std::min(float(width) / natural.x, float(height) / natural.y);
    const int fullW = std::max(1, int(std::ceil(natural.x * k - 1e-3f)));
    const int fullH = std::max(1, int(std::ceil(natural.y * k - 1e-3f)));
    if (size) *size = {float(fullW), float(fullH)};
    if (firstRow >= fullH) return fail("the rows lie below the picture");
    rows = std::min(rows, fullH - firstRow);
    // The band is the document's view box cut to those rows, drawn at one pixel a pixel.
    char box[160];
    std::snprintf(box, sizeof box, "%.6f %.6f %.6f %.6f", vx, vy + vh * double(firstRow) / fullH, vw,
                  vh * double(rows) / fullH);
    PutRootAttribute(svg, root, end, "viewBox", box);
    PutRootAttribute(svg, root, end, "width", std::to_string(fullW));
    PutRootAttribute(svg, root, end, "height", std::to_string(rows));
    PutRootAttribute(svg, root, end, "preserveAspectRatio", "none");
    Image band = Decode(svg, fullW, rows, error);
    if (band.Empty()) return band;
    if (band.width != fullW || band.height != rows) return fail("the SVG band came out at another size");
    return band;
}

Image SvgRasterizer::Rasterize(const std::string& svgText, int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error)
            *error = "cannot rasterise an SVG at " + std::to_string(width) + "x" + std::to_string(height);
        return {};
    }
    return Decode(StretchedToBox(svgText, width, height), width, height, error);
}

}  // namespace engine
