// Draws the application icon's SVG at one square size as a PNG, with the engine's own rasteriser, for the
// desktop install's fixed-size icons.
//
// usage: app_icon ICON.svg SIZE OUT.png
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/backend/png_io.hpp"
#include "engine/backend/svg_rasterizer.hpp"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: app_icon ICON.svg SIZE OUT.png\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "app_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream svg;
    svg << in.rdbuf();
    char* end = nullptr;
    const long size = std::strtol(argv[2], &end, 10);
    if (!end || *end != '\0' || size < 16 || size > 1024) {
        std::fprintf(stderr, "app_icon: SIZE must be a whole number from 16 to 1024, not '%s'\n", argv[2]);
        return 2;
    }
    std::string error;
    const engine::Image image = engine::SvgRasterizer::Rasterize(svg.str(), int(size), int(size), &error);
    if (image.width != int(size) || image.height != int(size)) {
        std::fprintf(stderr, "app_icon: %s\n", error.empty() ? "the icon is not square" : error.c_str());
        return 1;
    }
    if (!engine::SavePng(image, argv[3], &error)) {
        std::fprintf(stderr, "app_icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
