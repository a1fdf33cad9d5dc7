#include "engine/app/scene_dump.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text_label.hpp"

namespace engine {
namespace {
nlohmann::json ObjectToJson(const GameObject& g) {
    const Vector3 p = g.GetPosition();
    nlohmann::json j = {{"name", g.name()}, {"tag", g.tag()}, {"active", g.activeInHierarchy()},
                        {"position", {p.x, p.y, p.z}}};
    if (const TextLabel* label = g.GetComponent<TextLabel>()) j["text"] = label->text();
    nlohmann::json children = nlohmann::json::array();
    for (auto& ch : g.children()) children.push_back(ObjectToJson(*ch));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}
}  // namespace

nlohmann::json SceneToJson(const Scene& scene) {
    nlohmann::json objects = nlohmann::json::array();
    for (auto& g : scene.roots()) objects.push_back(ObjectToJson(*g));
    return {{"scene", scene.name()}, {"objects", std::move(objects)}};
}

}  // namespace engine
