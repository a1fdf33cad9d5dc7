#pragma once
// Readable values for test parameters: ctest names parameterised cases after them ("1080x1920"
// instead of a dump of the value's bytes).
#include <ostream>

#include "engine/core/math.hpp"

namespace engine {

/// A screen size or any 2-vector, as width x height: 1080x1920.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << int(v.x) << "x" << int(v.y); }

}  // namespace engine
