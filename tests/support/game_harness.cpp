/*
 * Runs the game headless for tests: it builds the app and its services, feeds pointer and key
 * input, and translates between board cells, world positions and screen points. Input calls feed
 * an event and then run a frame, so the game has handled it when they return. Board helpers derive
 * the grid from the positions of the "boardRect" objects in the active scene, and drags and taps
 * on cells are built on them. Since much of the game's state is static, construction and
 * destruction reset it in a fixed order, and one harness should be gone before the next is made.
 */
#include "tests/support/game_harness.hpp"


#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/save_manager.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/game_settings.hpp"
#include "game/services/house_ad_network.hpp"
#include "game/services/null_ad_network.hpp"
#include "game/services/test_ad_network.hpp"
#include "game/scene_list.hpp"

namespace testsupport {
namespace {
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Walks depth first, a parent before its children, and does not test g itself, so the scene
// overload checks the roots. Hidden objects are included. The pointers stay owned by the tree.
void CollectNamed(const GameObject& g, const std::string& name, std::vector<GameObject*>& out) {
    for (auto& child : g.children()) {
        if (child->name() == name) out.push_back(child.get());
        CollectNamed(*child, name, out);
    }
}

void CollectNamed(const engine::Scene& scene, const std::string& name, std::vector<GameObject*>& out) {
    for (auto& root : scene.roots()) {
        if (root->name() == name) out.push_back(root.get());
        CollectNamed(*root, name, out);
    }
}

// Distinct values, sorted, merging those closer than eps.
std::vector<float> Distinct(std::vector<float> v, bool descending) {
    // Sorting first means that each value need only be compared with the last one kept: 1.0,
    // 1.0004, 2.0 gives 1.0, 2.0. Without the tolerance, rounding in the positions would add
    // columns or rows.
    std::sort(v.begin(), v.end());
    std::vector<float> out;
    for (float x : v)
        if (out.empty() || std::fabs(x - out.back()) > 1e-3f) out.push_back(x);
    if (descending) std::reverse(out.begin(), out.end());
    return out;
}
}  // namespace

GameHarness::GameHarness(GameHarnessOptions options) {
    // Comes first so that nothing left by an earlier harness is seen while the new app starts.
    game::GameManager::ResetStatics();
    headless_ = std::make_unique<HeadlessApp>(options.app);
    const engine::LocalDateTime now = options.clock;
    SetClock(now);
    game::RegisterScenes();
    {
        // Changes a copy and sets it back whole, so the other settings keep their values; done
        // before the services start.
        game::GameSettings settings = game::GameSettings::Current();
        settings.analyticsEndpoint = options.analyticsEndpoint;
        game::GameSettings::SetCurrent(settings);
    }
    if (options.testAds) {
        auto network = std::make_unique<game::TestAdNetwork>();
        // The plain pointer is taken before the move, which empties `network`; from then on the
        // AdManager owns it. testAds wins over houseAds, and with houseAds alone no AdManager is
        // created here.
        testAds_ = network.get();
        GameObject::Create("AdManager")->AddComponent<game::AdManager>(std::move(network));
    } else if (!options.houseAds) {
        GameObject::Create("AdManager")->AddComponent<game::AdManager>(std::make_unique<game::NullAdNetwork>());
    }
    if (options.bootServices) game::EnsureGameServices();
    // Called once the services exist but before their first frame, the last chance for a test to
    // prepare them.
    if (options.onServicesReady) options.onServicesReady();
    RunFrames(1);  // the services' first run (first-launch defaults, saved values)
}

GameHarness::~GameHarness() {
    engine::Input::Reset();
    // The app goes before the settings and the device are reset, so objects being destroyed still
    // find the ones they ran with.
    headless_.reset();
    game::GameSettings::ResetCurrent();
    engine::Device::Reset();
}

// Null when there is no AdManager or when it runs another kind of network.
game::HouseAdNetwork* GameHarness::houseAds() const {
    auto* ads = game::AdManager::instance;
    return ads ? dynamic_cast<game::HouseAdNetwork*>(&ads->network()) : nullptr;
}

game::GameManager& GameHarness::gm() {
    if (!game::GameManager::instance) throw std::runtime_error("no GameManager is alive");
    return *game::GameManager::instance;
}

void GameHarness::SetClock(engine::LocalDateTime now) {
    // The time is captured by value, so this clock stands still however many frames run, until
    // SetClock is called again.
    engine::Device::SetClock([now] { return now; });
}

void GameHarness::LoadScene(const std::string& name) { headless_->LoadScene(name); }

std::string GameHarness::ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }

bool GameHarness::OpenLevel(int pack, int level) {
    game::SaveManager* save = game::SaveManager::instance;
    if (!save) return false;
    // Writes to the save: the lock is set to 0 before the load is requested.
    save->SetLock(level, pack, 0);
    // The third argument numbers levels across packs of sixty, with packs counted from 1: pack 2,
    // level 5 is 60 * 1 + 5 = 65.
    save->LoadLevel(level, pack, 60 * (pack - 1) + level);
    const std::string scene = "LP" + std::to_string(pack) + "_level-" + std::to_string(level);
    // Loading is deferred to the next frame, so a refused or different request shows up here
    // before any frame is run.
    if (engine::SceneManager::PendingScene() != scene) return false;
    RunFrames(1);  // the load, and the level's first run that builds it
    return ActiveScene() == scene && WaitForTouch();
}

bool GameHarness::WaitForTouch(int maxFrames) {
    // The instance is checked on every frame, as the GameManager may not be alive yet.
    return RunUntil([] { return game::GameManager::instance && game::GameManager::instance->boolTouchActive; },
                    maxFrames);
}

void GameHarness::RunFrames(int n) { headless_->RunFrames(n); }
void GameHarness::RunSeconds(double seconds) { headless_->RunSeconds(seconds); }
bool GameHarness::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    return headless_->RunUntil(pred, maxFrames);
}

void GameHarness::Press(Vector2 screen) {
    // Remembered because Release takes no position: the pointer goes up where it was last pressed
    // or moved.
    lastPointer_ = screen;
    engine::Input::FeedPointerDown(screen);
    RunFrames(1);
}

void GameHarness::MoveTo(Vector2 screen) {
    lastPointer_ = screen;
    engine::Input::FeedPointerMove(screen);
    RunFrames(1);
}

void GameHarness::Release() {
    engine::Input::FeedPointerUp(lastPointer_);
    RunFrames(1);
}

void GameHarness::Tap(Vector2 screen) {
    Press(screen);
    Release();
}

// Taps the object's centre on the screen instead of invoking its handler, so whatever takes input
// there responds. True means only that the object was found. UI objects are placed by their
// rectangle, others through the camera.
bool GameHarness::Click(const std::string& name) {
    GameObject* g = Find(name);
    if (!g) return false;
    Vector2 at;
    if (const auto* rt = g->GetComponent<engine::RectTransform>()) {
        at = rt->LocalToScreen().Apply(rt->Rect().Center());
    } else {
        at = WorldToScreen(g->GetPosition());
    }
    Tap(at);
    return true;
}

void GameHarness::BackKey() {
    engine::Input::FeedBackKey();
    RunFrames(1);
}

Vector2 GameHarness::WorldToScreen(Vector3 world) const {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera, world x and y are used as screen coordinates unchanged.
    return cam ? cam->WorldToScreenPoint(world) : Vector2{world.x, world.y};
}

std::vector<Vector3> GameHarness::BoardCells() const {
    std::vector<Vector3> out;
    std::vector<GameObject*> rects;
    CollectNamed(engine::SceneManager::GetActiveScene(), "boardRect", rects);
    for (GameObject* r : rects) out.push_back(r->GetPosition());
    return out;
}

Cell GameHarness::BoardSize() const {
    std::vector<float> xs, ys;
    for (const Vector3& p : BoardCells()) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    // Sixteen cells in a 4x4 grid have four distinct x and four distinct y values; a scene without
    // cells gives 0 by 0.
    return {int(Distinct(xs, false).size()), int(Distinct(ys, true).size())};
}

Vector3 GameHarness::CellCenter(Cell cell) const {
    std::vector<float> xs, ys;
    for (const Vector3& p : BoardCells()) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    // Columns run left to right and rows top to bottom, so y is sorted descending and row 0 is the
    // highest. A cell outside the grid gets a default vector, not an error.
    const std::vector<float> cols = Distinct(xs, false), rows = Distinct(ys, true);
    if (cell.col < 0 || cell.row < 0 || cell.col >= int(cols.size()) || cell.row >= int(rows.size())) return {};
    return {cols[size_t(cell.col)], rows[size_t(cell.row)], 0};
}

// Picks the nearest cell however far away the point is, so a position off the board maps to a cell
// at its edge. With no cells the default Cell comes back.
Cell GameHarness::CellAt(Vector3 world) const {
    const Cell size = BoardSize();
    Cell best;
    float bestDistance = 1e30f;
    for (int c = 0; c < size.col; ++c)
        for (int r = 0; r < size.row; ++r) {
            const float d = Vector2::Distance(CellCenter({c, r}).XY(), world.XY());
            if (d < bestDistance) {
                bestDistance = d;
                best = {c, r};
            }
        }
    return best;
}

GameObject* GameHarness::TileAt(Cell cell) const {
    const Vector3 centre = CellCenter(cell);
    // At 0.4 of the shorter tile side the reach stays under half a tile, so a tile resting in the
    // next cell does not match; tiles of 1.0 by 1.2 give 0.4. The floor of 0.05 keeps it usable
    // when tileSize is tiny or zero.
    const float reach = std::max(0.05f, 0.4f * std::min(game::GameManager::tileSize.x, game::GameManager::tileSize.y));
    for (GameObject* t : GameObject::FindGameObjectsWithTag("Tile"))
        if (Vector2::Distance(t->GetPosition().XY(), centre.XY()) < reach) return t;
    return nullptr;
}

void GameHarness::DragTile(Cell from, Cell to) {
    // Both ends are worked out before the press, while nothing has moved yet.
    const Vector2 a = WorldToScreen(CellCenter(from));
    const Vector2 b = WorldToScreen(CellCenter(to));
    Press(a);
    constexpr int STEPS = 6;
    // Moves in six equal parts, one frame each, so the game sees a drag and not a jump; at i = 6
    // the factor is 1 and the pointer is at the target.
    for (int i = 1; i <= STEPS; ++i) MoveTo(a + (b - a) * (float(i) / STEPS));
    Release();
    // Gives the moved tile time to settle before the caller looks at the board.
    RunSeconds(0.5);
}

void GameHarness::DragTile(const GameObject& tile, Cell to) { DragTile(CellAt(tile.GetPosition()), to); }

void GameHarness::TapCell(Cell cell) {
    Tap(WorldToScreen(CellCenter(cell)));
    RunSeconds(0.5);
}

// The active scene is searched before the persistent one, so its object wins when both hold the
// name.
GameObject* GameHarness::FindAny(const std::string& name) const {
    std::vector<GameObject*> all = FindAll(name);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameHarness::FindAll(const std::string& name) const {
    std::vector<GameObject*> out;
    CollectNamed(engine::SceneManager::GetActiveScene(), name, out);
    // The persistent scene is reached through the runtime, so it is searched only while one
    // exists.
    if (engine::Runtime::Exists()) CollectNamed(engine::Runtime::Instance().PersistentScene(), name, out);
    return out;
}

}  // namespace testsupport
