#include "app/browser_state.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/level_completed_dialog.hpp"
#include "game/puzzle/level_pack.hpp"

std::string BrowserGameState() {
    using game::GameManager;
    nlohmann::json s;
    s["pack"] = GameManager::currentPack;
    s["level"] = GameManager::currentLevel;
    GameManager* gm = GameManager::instance;
    s["touchActive"] = gm && gm->boolTouchActive;
    s["goalAchieved"] = gm && gm->goalAchieved;
    s["maxLevel"] = gm ? gm->MaxLevel() : 0;
    s["coins"] = gm ? gm->PlayerCoins() : 0;
    const game::LevelCompletedDialog* dialog = gm ? gm->levelCompletedDialog.Get() : nullptr;
    s["completedDialog"] = dialog && dialog->gameObject().activeInHierarchy() && !dialog->IsCountingUp();
    nlohmann::json cells = nlohmann::json::object();
    engine::GameObject* board = gm ? gm->board.Get() : nullptr;
    const game::LevelLayout* layout =
        board ? game::LevelPack::Find(GameManager::currentPack, GameManager::currentLevel, nullptr) : nullptr;
    if (layout && engine::Camera::main()) {
        for (int col = 0; col < layout->columns; ++col)
            for (int row = 0; row < layout->rows; ++row) {
                engine::GameObject* cell = board->GetChild(layout->BoardChildIndex({col, row}));
                if (!cell || cell->name() != "boardRect") continue;
                const engine::Vector2 p = engine::Camera::main()->WorldToScreenPoint(cell->GetPosition());
                cells[std::to_string(col) + "," + std::to_string(row)] = {p.x, p.y};
            }
    }
    s["cells"] = cells;
    return s.dump();
}
