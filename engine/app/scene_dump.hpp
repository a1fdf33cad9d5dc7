#pragma once
// The object tree of a scene as JSON (the --dump flag): names, tags, active flags, world positions and
// the texts of labels.
#include <nlohmann/json.hpp>

#include "engine/core/scene.hpp"

namespace engine {

/// { "scene": NAME, "objects": [ {name, tag, active, position: [x, y, z], text?, children: [...]}, ... ] }
nlohmann::json SceneToJson(const Scene& scene);

}  // namespace engine
