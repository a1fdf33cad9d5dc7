#pragma once
// PNG files and SDL surfaces to and from engine::Image. The header names SDL_Surface only as an opaque type.
#include <string>

#include "engine/render/image.hpp"

struct SDL_Surface;

namespace engine {

/// Writes the picture as a PNG file; false, with the reason in *error, when it cannot.
bool SavePng(const Image& image, const std::string& path, std::string* error);
/// Reads a PNG (or any format SDL_image knows) as straight-alpha RGBA; empty image and *error on failure.
Image LoadPng(const std::string& path, std::string* error);
/// Copies a surface of any pixel format into straight-alpha RGBA (the surface stays the caller's).
Image ImageFromSurface(SDL_Surface* surface, std::string* error);

}  // namespace engine
