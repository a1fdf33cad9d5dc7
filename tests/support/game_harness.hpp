#pragma once
// GameHarness: boots the whole game headless (the engine's app, the game's scenes and its persistent
// services) on a temporary data folder, with the fixed 1/60 s step, a seeded random source, a settable
// clock and the silent audio device, and drives it as a player would: pointer presses, moves and
// releases in screen pixels or world units, tile drags, taps and clicks on named interface elements.
// Tests then read objects and the store.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/platform/local_date_time.hpp"
#include "game/puzzle/level_layout.hpp"
#include "engine/store/prefs_store.hpp"
#include "tests/support/headless_app.hpp"

namespace game {
class GameManager;
class TestAdNetwork;
class HouseAdNetwork;
}

namespace testsupport {

/// A board cell: column from the left, row from the top (0-based).
using Cell = game::Cell;

struct GameHarnessOptions {
    /// App options (headless is forced; dataDir empty means a fresh temporary folder).
    engine::AppOptions app;
    /// The local time the game sees; Clock() can move it later.
    engine::LocalDateTime clock = engine::LocalDateTime::Make(2024, 5, 17, 14, 25, 36);
    /// Runs once the persistent services exist and before their first frame (install a test ad
    /// network here, set statics, preset store values).
    std::function<void()> onServicesReady;
    /// Whether the harness creates the services itself before the first frame (as the start scene does).
    bool bootServices = true;
    /// The advertising facade runs over a TestAdNetwork (ads load at once; the test ends each video)
    /// instead of the network that loads nothing.
    bool testAds = false;
    /// The advertising facade runs over the game's own house network (as the game does); otherwise,
    /// unless testAds, over the network that loads nothing.
    bool houseAds = false;
    /// Where analytics are uploaded (empty: recorded in the queue, never sent).
    std::string analyticsEndpoint;
};

class GameHarness {
public:
    explicit GameHarness(GameHarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    engine::App& app() { return headless_->app(); }
    const std::string& dataDir() const { return headless_->dataDir(); }
    engine::PrefsStore& store() { return engine::PrefsStore::Instance(); }
    int Int(const std::string& key, int absent = 0) { return store().GetInt(key, absent); }
    float Float(const std::string& key, float absent = 0) { return store().GetFloat(key, absent); }
    std::string String(const std::string& key) { return store().GetString(key); }
    /// The live controller (throws when there is none).
    game::GameManager& gm();
    /// The test network under the advertising facade; null unless options.testAds.
    game::TestAdNetwork* testAds() const { return testAds_; }
    /// The house network under the advertising facade; null unless options.houseAds.
    game::HouseAdNetwork* houseAds() const;

    /// Moves the clock the game reads.
    void SetClock(engine::LocalDateTime now);

    // Scenes.
    /// Asks for a scene and runs the frame that builds it.
    void LoadScene(const std::string& name);
    /// The name of the scene in play.
    std::string ActiveScene() const;
    /// Opens level `level` of `pack` as the level list does (opening its lock first) and runs until the
    /// level is built and touch is live. False when it never became playable.
    bool OpenLevel(int pack, int level);
    /// Runs until the controller accepts touch (0.75 s after a level is fitted).
    bool WaitForTouch(int maxFrames = 600);

    // Frames.
    void RunFrames(int n);
    void RunSeconds(double seconds);
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 6000);

    // Pointer input; each call feeds one event and runs one frame.
    void Press(engine::Vector2 screen);
    void MoveTo(engine::Vector2 screen);
    void Release();
    void Tap(engine::Vector2 screen);
    void PressWorld(engine::Vector3 world) { Press(WorldToScreen(world)); }
    void MoveToWorld(engine::Vector3 world) { MoveTo(WorldToScreen(world)); }
    void TapWorld(engine::Vector3 world) { Tap(WorldToScreen(world)); }
    /// A UI element (or a scene object) by name, pressed and released at its screen centre through
    /// real pointer events. False when no active object has that name.
    bool Click(const std::string& name);
    /// Presses the back key for one frame.
    void BackKey();

    // The board.
    /// Screen pixels of a world point through the main camera.
    engine::Vector2 WorldToScreen(engine::Vector3 world) const;
    /// The world centre of a board cell, from the level's board cells; (0,0,0) without a board.
    engine::Vector3 CellCenter(Cell cell) const;
    /// The cell whose centre is nearest a world point.
    Cell CellAt(engine::Vector3 world) const;
    /// Number of board columns and rows found.
    Cell BoardSize() const;
    /// Drags from a cell to a neighbouring cell in small steps, as a finger would, then lets the slide
    /// settle (about half a second).
    void DragTile(Cell from, Cell to);
    void DragTile(const engine::GameObject& tile, Cell to);
    /// Taps the tile in a cell (a turn for a rotatable tile) and lets it settle.
    void TapCell(Cell cell);
    /// The tile object standing on a cell, or null.
    engine::GameObject* TileAt(Cell cell) const;

    // Objects.
    /// The first active object with this name, or null.
    engine::GameObject* Find(const std::string& name) const { return engine::GameObject::Find(name); }
    /// The first object with this name anywhere in the loaded scene, active or not.
    engine::GameObject* FindAny(const std::string& name) const;
    /// Every object (active or not) with this name in the loaded scene and the persistent root.
    std::vector<engine::GameObject*> FindAll(const std::string& name) const;

private:
    std::vector<engine::Vector3> BoardCells() const;
    engine::Vector2 lastPointer_{};
    game::TestAdNetwork* testAds_ = nullptr;
    std::unique_ptr<HeadlessApp> headless_;
};

}  // namespace testsupport
