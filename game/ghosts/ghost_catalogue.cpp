/*
 * Turns the catalogue file into a list of callable templates, one for each good entry. Load checks
 * an entry, fills a GhostRecord and wraps it with MakeTemplate; calling the template later builds
 * the ghost's objects from that record. RecordOf goes the other way and reads the record from a
 * template without building anything.
 */
#include "game/ghosts/ghost_catalogue.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {
namespace {
using engine::GameObject;

// A callable template whose record can be read back through std::function::target.
struct GhostTemplate {
    GhostRecord record;
    GameObject* operator()(GameObject* parent) const {
        GameObject* root = GameObject::Create(record.ghostName, parent);
        root->SetTag("Ghost");
        auto& script = root->AddComponent<GhostAttachedScript>();
        script.enemyType = record.enemyType;
        script.ghostId = record.ghostId;
        script.ghostName = record.ghostName;
        script.ghostSprite = engine::SpriteLibrary::Get(record.sprite);
        script.price = record.price;
        // Must stay the first child: the fades of GhostAttachedScript work on child 0.
        GameObject* picture = GameObject::Create("sprite", root);
        auto& renderer = picture->AddComponent<engine::SpriteRenderer>();
        renderer.sprite = script.ghostSprite;
        renderer.sortingOrder = 3;
        return root;
    }
};

void Fail(std::string* error, const std::string& message) {
    engine::Log::Error(message);
    // Keeps the first message only, while the log receives each one. The caller's string has to be
    // empty at the start to receive it.
    if (error && error->empty()) *error = message;
}
}  // namespace

engine::Template GhostCatalogue::MakeTemplate(GhostRecord record) { return GhostTemplate{std::move(record)}; }

const GhostRecord* GhostCatalogue::RecordOf(const engine::Template& tmpl) {
    // target gives null unless the function holds exactly a GhostTemplate, so wrapping a template
    // in a lambda would hide its record. The pointer leads into tmpl itself and is good only while
    // tmpl lives unchanged.
    const GhostTemplate* t = tmpl.target<GhostTemplate>();
    return t ? &t->record : nullptr;
}

std::vector<engine::Template> GhostCatalogue::Load(const std::string& assetDir, std::string* error) {
    std::vector<engine::Template> out;
    const std::string path = assetDir + "/ghosts/catalogue.json";
    std::ifstream file(path);
    if (!file) {
        Fail(error, "ghost catalogue: cannot read " + path);
        return out;
    }
    std::stringstream content;
    content << file.rdbuf();
    // The false turns parse exceptions off; broken text comes back as a discarded value, tested
    // next.
    const nlohmann::json json = nlohmann::json::parse(content.str(), nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        Fail(error, "ghost catalogue: " + path + " is not a JSON list of ghosts");
        return out;
    }
    for (size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& e = json[i];
        const std::string where = path + ", entry " + std::to_string(i);
        // Each contains comes before the matching lookup because [] on a const JSON object needs
        // the key to be there.
        if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer() || !e.contains("name") ||
            !e["name"].is_string() || !e.contains("sprite") || !e["sprite"].is_string()) {
            Fail(error, "ghost catalogue: " + where + " needs an integer id, a name and a sprite; left out");
            continue;
        }
        GhostRecord r;
        r.ghostId = e["id"].get<int>();
        r.ghostName = e["name"].get<std::string>();
        r.sprite = e["sprite"].get<std::string>();
        r.price = e.value("price", 0);
        const std::string kind = e.value("kind", std::string("normal"));
        if (kind == "premium") {
            r.enemyType = EnemyType::Premium;
        } else if (kind != "normal") {
            Fail(error, "ghost catalogue: " + where + " has kind '" + kind + "' (normal or premium); left out");
            // A dropped entry leaves no gap: if entry 1 of 0, 1 and 2 is bad, entry 2 ends up at
            // index 1 of the result.
            continue;
        }
        out.push_back(MakeTemplate(std::move(r)));
    }
    return out;
}

}  // namespace game
