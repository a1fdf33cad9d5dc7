#pragma once
// A bare scene with the interface canvas, on the whole booted game, for the dialog tests: dialogs are
// made from their templates under "Canvas" and driven through real frames and clicks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "tests/support/game_harness.hpp"

namespace testsupport {

class DialogTest : public ::testing::Test {
protected:
    static constexpr const char* SCENE = "DialogTestScene";

    void SetUp() override { Boot({}); }

    void Boot(engine::AppOptions app) {
        GameHarnessOptions options;
        options.app = app;
        harness = std::make_unique<GameHarness>(options);
        engine::SceneManager::RegisterScene(SCENE, [](engine::Scene&) {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>().matchWidthOrHeight = 0.5f;
            engine::RectTransform::Of(*canvas);
        });
        harness->LoadScene(SCENE);
    }

    engine::GameObject& Canvas() { return *engine::GameObject::Find("Canvas"); }
    game::GameManager& gm() { return harness->gm(); }

    /// A catalogue ghost (not the shipped catalogue: the tests name their own).
    static engine::Template Ghost(int id, const std::string& sprite) {
        game::GhostRecord r;
        r.ghostId = id;
        r.ghostName = "Test" + std::to_string(id);
        r.sprite = sprite;
        return game::GhostCatalogue::MakeTemplate(r);
    }
    /// Places ghosts in the level and catches some, as a ball run would.
    void PlaceAndCatch(const std::vector<engine::Template>& placed, const std::vector<engine::Template>& caught) {
        gm().inGameGhostList = placed;
        gm().collectedGhostList.clear();
        for (auto& t : caught) {
            engine::GameObject* g = engine::Instantiate(t);
            gm().collectedGhostList.emplace_back(g);
        }
    }

    std::unique_ptr<GameHarness> harness;
};

}  // namespace testsupport
