/*
 * Holds the one logical screen size shared by the whole program in two integers, which are set
 * together.
 */
#include "engine/render/screen.hpp"

namespace engine {
namespace {
constexpr int DEFAULT_WIDTH = 1080;
constexpr int DEFAULT_HEIGHT = 1920;
int screenWidth = DEFAULT_WIDTH;
int screenHeight = DEFAULT_HEIGHT;
}  // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}

void Screen::SetSize(int width, int height) {
    // One bad side rejects both, so SetSize(800, 0) keeps the old width too.
    if (width <= 0 || height <= 0) return;
    screenWidth = width;
    screenHeight = height;
}

void Screen::Reset() {
    screenWidth = DEFAULT_WIDTH;
    screenHeight = DEFAULT_HEIGHT;
}

}  // namespace engine
