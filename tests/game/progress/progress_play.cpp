/*
 * Plays a level through the test harness and reports the outcome as a string, empty on success and
 * a description of the failure otherwise. PlayThrough chains the steps: open the level, replay its
 * stored solution, then click until the scene changes. The steps share the harness and the
 * manager's current pack and level, so WinLevel needs an open level and PressNext a finished one.
 */
#include "tests/game/progress/progress_play.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/level_completed_dialog.hpp"
#include "game/puzzle/level_pack.hpp"

namespace progresstest {
using game::GameManager;

std::string WinLevel(testsupport::GameHarness& h) {
    const std::string scene = h.ActiveScene();
    std::string error;
    const game::LevelLayout* layout =
        game::LevelPack::Find(GameManager::currentPack, GameManager::currentLevel, &error);
    if (!layout) return "no layout: " + error;
    h.RunSeconds(0.3);  // the last tiles finish growing in
    for (const game::LayoutMove& m : layout->solution) {
        if (m.kind == game::LayoutMove::Kind::Slide)
            h.DragTile(m.from, m.to);
        else
            h.TapCell(m.from);
    }
    GameManager& gm = h.gm();
    // The scene is tested before the dialog, so gm is not touched once the level has been left.
    const bool ended = h.RunUntil(
        [&] {
            if (h.ActiveScene() != scene) return true;
            game::LevelCompletedDialog* d = gm.levelCompletedDialog.Get();
            return d && d->gameObject().activeInHierarchy() && !d->IsCountingUp();
        },
        60 * 40);
    return ended ? "" : "level " + scene + " was not won by its solution";
}

std::string PressNext(testsupport::GameHarness& h) {
    const std::string scene = h.ActiveScene();
    // A pop-up over the dialog first (the ghost unlocked, the premium offer), then the dialog's next.
    const char* const names[] = {"ContinueButton", "CloseButton", "PlayLargeButton", "PlaySmallButton"};
    for (int attempt = 0; attempt < 12 && h.ActiveScene() == scene; ++attempt) {
        for (const char* name : names)
            if (engine::GameObject* b = h.Find(name))
                if (auto* button = b->GetComponent<engine::Button>(); button && button->IsInteractable()) {
                    h.Click(name);
                    // One click per round, since a click may change which buttons are there; the
                    // order of names is their priority.
                    break;
                }
        // Frames pass even when nothing was clickable, so a dialog still on its way gets up to 12
        // rounds of 30 frames, 360 in all.
        h.RunFrames(30);
    }
    return h.ActiveScene() != scene ? "" : "next did not leave " + scene;
}

std::string PlayThrough(testsupport::GameHarness& h, int pack, int level) {
    if (!h.OpenLevel(pack, level))
        return "level " + std::to_string(level) + " of pack " + std::to_string(pack) + " did not open";
    if (std::string e = WinLevel(h); !e.empty()) return e;
    return PressNext(h);
}

}  // namespace progresstest
