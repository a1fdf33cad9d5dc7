/*
 * Takes a snapshot of the running game and returns it as one JSON object in text form. The pack,
 * the level and the saved progress come from GameManager's statics and the prefs store, while the
 * rest hangs on GameManager::instance and falls back to false or 0 while that is null. Board cells
 * go from layout to child object to screen point, so they need a board, a layout and a main
 * camera.
 */
#include "app/browser_state.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/puzzle/level_completed_dialog.hpp"
#include "game/puzzle/level_pack.hpp"
#include "game/rewards/pop_up_script.hpp"

std::string BrowserGameState() {
    using game::GameManager;
    nlohmann::json s;
    s["pack"] = GameManager::currentPack;
    s["level"] = GameManager::currentLevel;
    GameManager* gm = GameManager::instance;
    // The null test comes first, so both flags are plain false before a GameManager exists and the
    // keys are still present.
    s["touchActive"] = gm && gm->boolTouchActive;
    s["goalAchieved"] = gm && gm->goalAchieved;
    s["maxLevel"] = gm ? gm->MaxLevel() : 0;
    // The saved progress of the first pack: the furthest level open (the first always is) and ghosts caught.
    const engine::PrefsStore& store = engine::PrefsStore::Instance();
    // The scan does not stop at a gap: flags set for levels 2, 3 and 5 give 5. With no flag set it
    // stays 1.
    int furthest = 1;
    for (int l = 2; l <= 60; ++l)
        if (store.GetInt(game::PrefsKeys::Level(GameManager::levelMode, 1, l)) == 1) furthest = l;
    s["pack1Open"] = furthest;
    s["pack1Stars"] = store.GetInt(game::PrefsKeys::PackStars(GameManager::levelMode, 1));
    s["coins"] = gm ? gm->PlayerCoins() : 0;
    const game::LevelCompletedDialog* dialog = gm ? gm->levelCompletedDialog.Get() : nullptr;
    // The first level's win has a dialog of its own that also teaches the game.
    const bool firstLevelDialog = game::PopUpScript::instance && game::PopUpScript::instance->boolLevel1 &&
                                  engine::GameObject::Find("Level1popUp");
    // The usual dialog counts only once it is active and its count has ended; the first level's
    // counts as soon as it is found.
    s["completedDialog"] =
        (dialog && dialog->gameObject().activeInHierarchy() && !dialog->IsCountingUp()) || firstLevelDialog;
    // Starts as an empty object, so without a board "cells" is written as {} and not as null.
    nlohmann::json cells = nlohmann::json::object();
    engine::GameObject* board = gm ? gm->board.Get() : nullptr;
    const game::LevelLayout* layout =
        board ? game::LevelPack::Find(GameManager::currentPack, GameManager::currentLevel, nullptr) : nullptr;
    if (layout && engine::Camera::main()) {
        for (int col = 0; col < layout->columns; ++col)
            for (int row = 0; row < layout->rows; ++row) {
                // The layout knows which child stands for a cell; a cell whose child is absent or
                // has another name gets no key.
                engine::GameObject* cell = board->GetChild(layout->BoardChildIndex({col, row}));
                if (!cell || cell->name() != "boardRect") continue;
                const engine::Vector2 p = engine::Camera::main()->WorldToScreenPoint(cell->GetPosition());
                // Column first: column 2 of row 0 has the key "2,0".
                cells[std::to_string(col) + "," + std::to_string(row)] = {p.x, p.y};
            }
    }
    s["cells"] = cells;
    return s.dump();
}
