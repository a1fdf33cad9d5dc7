#pragma once
// Writes an engine::Image as an uncompressed PNG, so a test can leave a picture of its text to look at.
#include <string>

#include "engine/render/image.hpp"

namespace testsupport {

/// Writes image to path as 8-bit RGBA PNG; false when the file cannot be written.
bool WritePng(const engine::Image& image, const std::string& path);

}  // namespace testsupport
