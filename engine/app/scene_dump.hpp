#pragma once
// The object tree of a scene as JSON (the --dump flag): names, tags, active flags, world positions and
// the texts of labels; for interface elements also where they are on the screen, whether a press there
// reaches them and, for texts, the size they are drawn at, so that layout can be checked from outside.
#include <nlohmann/json.hpp>

#include "engine/core/scene.hpp"

namespace engine {

/// { "scene": NAME, "screen": [width, height],
///   "objects": [ {name, tag, active, position: [x, y, z], text?, children: [...]}, ... ] }
/// An interface element (an object with a rect on a canvas) also has
///   "screenRect": [x, y, width, height]  the bounds of its turned and scaled rect, screen pixels, y down;
///   "kind": "button", "text", "image" or "element";
///   "shown": active and not faded out by a group;
///   "scrolls": present (true) on an element whose content a drag moves (a scrolled list, pages);
///   "takesPresses": whether a press at the rect's centre reaches it (it or a child of it is the topmost
///                   target there and, for a button, the button is interactable);
/// and a text label "fontSize" (the size it is drawn at after fitting, screen pixels) and
/// "textSize": [width, height] of the laid-out text, screen pixels.
nlohmann::json SceneToJson(const Scene& scene);

}  // namespace engine
