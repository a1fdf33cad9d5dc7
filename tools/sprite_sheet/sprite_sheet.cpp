// Rasterises SVG files with the engine's own backend into one PNG contact sheet, so artwork can be judged
// as the game will draw it. Each cell is half mid-grey, half light, to show contrast on dark and pale scenes.
//
// usage: sprite_sheet [--size PX] [--columns N] OUT.png FILE.svg...
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/png_io.hpp"
#include "engine/backend/svg_rasterizer.hpp"

namespace {

// Applied on both sides of a sprite, so the default size of 160 makes a cell of 176 pixels.
constexpr int PADDING = 8;
constexpr uint8_t GREY = 128;
constexpr uint8_t LIGHT = 236;

// Binary mode keeps the bytes as stored. On failure out is left untouched.
bool ReadFile(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    *out = buffer.str();
    return true;
}

// Splits the cell down the middle: at 176 pixels, columns 0 to 87 are grey and 88 to 175 light.
// Alpha is set to 255 throughout, which is the opaque background Blit depends on.
void FillCell(engine::Image& sheet, int x0, int y0, int cell) {
    for (int y = y0; y < y0 + cell; ++y)
        for (int x = x0; x < x0 + cell; ++x) {
            uint8_t* p = sheet.At(x, y);
            const uint8_t v = (x - x0 < cell / 2) ? GREY : LIGHT;
            p[0] = v; p[1] = v; p[2] = v; p[3] = 255;
        }
}

// Straight-alpha "over" onto an opaque sheet.
void Blit(engine::Image& sheet, const engine::Image& sprite, int x0, int y0) {
    // There is no clipping, so the caller must place the sprite fully inside the sheet.
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x) {
            const uint8_t* s = sprite.At(x, y);
            uint8_t* d = sheet.At(x0 + x, y0 + y);
            const int a = s[3];
            // Adding 127 rounds to the nearest value instead of down: white at alpha 128 over 236
            // gives 62612 / 255, about 245.5, stored as 246. The sheet's own alpha is not touched.
            for (int c = 0; c < 3; ++c) d[c] = uint8_t((s[c] * a + d[c] * (255 - a) + 127) / 255);
        }
}

}  // namespace

int main(int argc, char** argv) {
    int size = 160;
    int columns = 8;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--size" || arg == "--columns") && i + 1 < argc) {
            // The increment consumes the value, so it isn't also taken for a file name. Options
            // may stand before, between or after the files.
            const int value = std::atoi(argv[++i]);
            // atoi gives 0 for text that is no number, so this catches that as well. Zero columns
            // would later be a division by zero.
            if (value <= 0) {
                std::fprintf(stderr, "%s needs a positive number\n", arg.c_str());
                return 2;
            }
            (arg == "--size" ? size : columns) = value;
        } else {
            args.push_back(arg);
        }
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: sprite_sheet [--size PX] [--columns N] OUT.png FILE.svg...\n");
        return 2;
    }
    const std::string outPath = args[0];
    const int count = int(args.size()) - 1;
    // Avoids empty columns: three sprites with the default of 8 make a sheet three cells wide.
    if (columns > count) columns = count;
    // Rounds up so a partly filled last row gets its space: 10 sprites in 8 columns take 2 rows.
    const int rows = (count + columns - 1) / columns;
    const int cell = size + 2 * PADDING;
    engine::Image sheet = engine::Image::Blank(columns * cell, rows * cell);

    int failures = 0;
    for (int i = 0; i < count; ++i) {
        const std::string& path = args[size_t(i) + 1];
        // Cells fill row by row: with 8 columns, sprite 9 lands in column 1 of row 1.
        const int cx = (i % columns) * cell;
        const int cy = (i / columns) * cell;
        // Painted before the file is read, so a sprite that fails leaves a blank cell and the
        // others keep their places.
        FillCell(sheet, cx, cy, cell);
        std::string svg;
        if (!ReadFile(path, &svg)) {
            std::fprintf(stderr, "%s: cannot read\n", path.c_str());
            ++failures;
            continue;
        }
        std::string error;
        const engine::Image sprite = engine::SvgRasterizer::Rasterize(svg, size, size, &error);
        if (sprite.Empty()) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            ++failures;
            continue;
        }
        // Centres a sprite that is smaller than the square: 100 pixels high in a size of 160 puts
        // 30 extra pixels above it.
        Blit(sheet, sprite, cx + PADDING + (size - sprite.width) / 2, cy + PADDING + (size - sprite.height) / 2);
    }

    std::string error;
    // The sheet is saved even when some sprites failed, so the rest can still be looked at.
    if (!engine::SavePng(sheet, outPath, &error)) {
        std::fprintf(stderr, "%s: %s\n", outPath.c_str(), error.c_str());
        return 1;
    }
    std::printf("%s: %d sprites, %dx%d\n", outPath.c_str(), count, sheet.width, sheet.height);
    // Any failed sprite turns the exit code to 1, although the image was written.
    return failures == 0 ? 0 : 1;
}
