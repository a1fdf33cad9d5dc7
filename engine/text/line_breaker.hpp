#pragma once
// Breaking text into lines: at every '\n' and, with a width limit, at spaces. Words are never split, so an
// Indic cluster is never cut; a word wider than the limit stands alone on its line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Width in pixels of one line of text as it would be drawn.
using LineWidthFn = std::function<float(std::string_view line)>;

/// The lines of utf8: split at '\n' and, when maxWidth > 0, wrapped at spaces so that each line measures
/// at most maxWidth pixels by measureWidth. Spaces at a wrap point are dropped. Empty text gives no lines.
std::vector<std::string> BreakLines(std::string_view utf8, float maxWidth, const LineWidthFn& measureWidth);

}  // namespace engine
