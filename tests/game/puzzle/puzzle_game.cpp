/*
 * Runs the real game for puzzle tests and reports results as values a test can compare. The
 * constructor registers the level scenes, so Open can load one by name; a fixture pack must be in
 * LevelPack before Open is asked for it. ReplaySolution works on a level that Open has already
 * made playable and checks the board after each move. LevelPack is shared static state, so the
 * destructor empties it for the next test.
 */
#include "tests/game/puzzle/puzzle_game.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/audio/silent_audio_device.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/ball.hpp"
#include "game/puzzle/level_pack.hpp"
#include "game/puzzle/level_scene_builder.hpp"
#include "game/shell/sound_manager.hpp"

namespace puzzletest {
using namespace engine;

PuzzleGame::PuzzleGame() { game::RegisterLevelScenes(); }

PuzzleGame::~PuzzleGame() { game::LevelPack::Clear(); }

void PuzzleGame::UseFixturePack(const std::string& levelsJson) {
    // The 90 inside the text is written by hand and has to change together with FIXTURE_PACK.
    game::LevelPack::LoadText(FIXTURE_PACK, "{\"pack\": 90, \"levels\": " + levelsJson + "}", "fixture-90.json");
}

bool PuzzleGame::Open(int pack, int level) {
    harness_.LoadScene("LP" + std::to_string(pack) + "_level-" + std::to_string(level));
    if (!harness_.WaitForTouch()) return false;
    harness_.RunSeconds(0.3);  // the last tiles finish growing in 0.9 s after the build
    return true;
}

// Returns -1 when the count cannot be taken: no sound manager, another audio device, an unknown
// field or a player without a clip. Calls are matched by clip name over the device's whole log, so
// tests compare a count taken before an action with one taken after.
int PuzzleGame::Played(const std::string& soundField) const {
    game::SoundManager* sm = game::SoundManager::instance;
    auto* device = dynamic_cast<SilentAudioDevice*>(&AudioDevice::Current());
    if (!sm || !device) return -1;
    const Ref<AudioSource>* player = nullptr;
    if (soundField == "moveTileSound") player = &sm->moveTileSound;
    else if (soundField == "pathCompletedSound") player = &sm->pathCompletedSound;
    else if (soundField == "goalSound") player = &sm->goalSound;
    else if (soundField == "scoreSound") player = &sm->scoreSound;
    else if (soundField == "hintSound") player = &sm->hintSound;
    if (!player || !*player || !(*player)->HasClip()) return -1;
    if (!(*player)->clip()) return 0;  // the effect is made at its first play
    const std::string line = "play " + (*player)->clip()->name();
    int n = 0;
    for (const std::string& call : device->Calls()) n += call == line;
    return n;
}

std::string ReplaySolution(PuzzleGame& g, const game::LevelLayout& layout) {
    game::GameManager& gm = g.h().gm();
    for (size_t i = 0; i < layout.solution.size(); ++i) {
        const game::LayoutMove& m = layout.solution[i];
        if (!g.TileAt(m.from)) return "move " + std::to_string(i) + ": no tile to move";
        if (m.kind == game::LayoutMove::Kind::Slide) {
            g.Drag(m.from, m.to);
            // A refused drag leaves the tile on its old cell, so both the filled target and the
            // emptied source are checked.
            if (!g.TileAt(m.to) || g.TileAt(m.from)) return "move " + std::to_string(i) + ": the slide did not happen";
        } else {
            g.Tap(m.from);
        }
        // The last move is exempt, because it is the one that should set the ball moving.
        if (gm.ballScript && gm.ballScript->move && i + 1 < layout.solution.size())
            return "move " + std::to_string(i) + ": the path was complete before the last move";
    }
    if (!gm.ballScript || !gm.ballScript->move) return "the stored solution does not complete the path";
    if (!g.h().RunUntil([&] { return gm.goalAchieved; }, 60 * 30)) return "the ball never reached the goal";
    if (gm.stars != 3) return "the ball caught " + std::to_string(gm.stars) + " ghosts, not 3";
    return {};
}

}  // namespace puzzletest
