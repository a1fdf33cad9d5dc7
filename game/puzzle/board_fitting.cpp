/*
 * Sizes the board picture to the grid, then aims the camera so that the picture fills the part of
 * the screen left free by the controls and the banner strip. Both adjusting steps look their
 * objects up by name and tolerate missing ones. AdjustBoardSize depends on its order: picture and
 * board get their final scale and place first, the camera is fitted to the result, the sky is
 * stretched over the fitted view, and touch is armed last, after a delay.
 */
#include "game/puzzle/board_fitting.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/board.hpp"

namespace game {
using engine::GameObject;
using engine::Vector3;

namespace {
struct FitParts {
    GameObject* picture = nullptr;
    GameObject* tilesObject = nullptr;
    const Board* desc = nullptr;
};

FitParts FindFitParts() {
    FitParts f;
    f.picture = GameObject::Find("board-image");
    f.tilesObject = GameObject::Find("Tiles");
    f.desc = f.tilesObject ? f.tilesObject->GetComponent<Board>() : nullptr;
    return f;
}

// Room between the board's frame and the controls above it and the screen sides, canvas units.
constexpr float GAP_BELOW_CONTROLS = 30;
constexpr float SIDE_MARGIN = 24;

// Without a picture the rectangle is empty, and FitCamera leaves the camera as it is for such a
// rectangle.
engine::Rect PictureBounds(GameObject* picture) {
    auto* r = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r ? r->Bounds() : engine::Rect{};
}

// The frame step: the picture scaled to the grid, "Tiles" placed inside its frame (4-column boards).
void FrameStep(const FitParts& f) {
    if (!f.picture || !f.desc || int(f.desc->mapSize.x) != 4) return;
    // The scale is the grid's size in world units divided by d, the picture's inner width without
    // its two borders. With tiles of 100 pixels, 100 pixels per unit and a border of 0.355, the
    // grid is 4 units wide, d is 6 and sx is 0.667.
    const float d = 6.71f - 2 * GameManager::boardBorderWidth;
    const float ppu = f.desc->pixelsToUnits != 0 ? float(f.desc->pixelsToUnits) : 100.f;
    const float sx = f.desc->tileSize.x * 4 / d / ppu;
    const float sy = f.desc->mapSize.y * f.desc->tileSize.y / d / ppu;
    f.picture->SetLocalScale({sx, sy, 0});
    // Measured after the scaling, because the offsets below need the scaled size. They run from
    // the picture's centre to its top-left corner and then inwards by the scaled border; in the
    // example above, a picture 6.71 units wide unscaled gives x = 0.237 - 2.237 = -2, half the
    // grid's width.
    const engine::Rect b = PictureBounds(f.picture);
    f.tilesObject->SetLocalPosition(
        {sx * GameManager::boardBorderWidth - b.width * 0.5f, b.height * 0.5f - sy * GameManager::boardBorderWidth, 0});
}
// The level's sky picture follows the fitted camera and covers its whole view at its own proportions.
void CoverView(const engine::Camera& cam) {
    GameObject* sky = GameObject::Find("GameBackground");
    auto* r = sky ? sky->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!r || r->size.x <= 0 || r->size.y <= 0) return;
    const engine::CameraView view = cam.View();
    // The larger ratio wins, so neither direction shows a gap: a 6 x 10 view over a 4 x 8 picture
    // needs 1.5 and 1.25, and 1.5 makes it 6 x 12.
    const float cover = std::max(2 * view.halfWidth / r->size.x, 2 * view.halfHeight / r->size.y);
    const Vector3 p = sky->GetPosition();
    sky->SetPosition({view.center.x, view.center.y, p.z});
    sky->SetLocalScale({cover, cover, 1});
}
}  // namespace

void BoardFitting::AdjustPuzzlePosition(GameManager& gm) {
    // Walks the whole tree of every root, since more than one object may bear the name, and
    // switches them on before FindFitParts looks one up.
    for (auto& root : engine::SceneManager::GetActiveScene().roots()) {
        std::vector<GameObject*> stack{root.get()};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (g->name() == "board-image") g->SetActive(true);
            for (auto& c : g->children()) stack.push_back(c.get());
        }
    }
    const FitParts f = FindFitParts();
    gm.boardImage = f.picture;
    if (f.picture)
        if (auto* r = f.picture->GetComponent<engine::SpriteRenderer>()) {
            // A five-column board without a picture of its own falls back to the common one; with
            // neither set, the sprite stays as it was.
            const bool five = f.desc && int(f.desc->mapSize.x) == 5 && gm.boardImageBackground5;
            if (gm.boardImageBackground || five) r->sprite = five ? gm.boardImageBackground5 : gm.boardImageBackground;
        }
    FrameStep(f);
}

void BoardFitting::AdjustBoardSize(GameManager& gm) {
    const FitParts f = FindFitParts();
    // The picture scale set here is replaced just below; what lasts is the place of "Tiles" inside
    // the frame.
    FrameStep(f);
    GameObject* boardObject = GameObject::Find("Board");
    GameObject* hintObject = GameObject::Find("Hint");
    // Any other column count, or a missing description, takes the four-column placement.
    const bool five = f.desc && int(f.desc->mapSize.x) == 5;
    if (!five) {
        if (f.picture) f.picture->SetLocalScale({1.05f, 1.05f, 0});
        if (boardObject) boardObject->SetPosition({0.3f, -1.6f, 0});
        if (f.picture) f.picture->SetPosition({-0.05f, -1.15f, 0});
        if (hintObject) hintObject->SetPosition({-1.9f, -1.5f, 0});
    } else {
        if (f.picture) f.picture->SetLocalScale({1.3f, 1.3f, 0});
        if (boardObject) boardObject->SetPosition({0, -1.5f, 0});
        if (hintObject) hintObject->SetPosition({0, -1.5f, 0});
    }
    // The camera last, fitted to the picture as it will be drawn: the frame holds every tile.
    if (engine::Camera* cam = gm.camera.Get()) {
        FitCamera(*cam, PictureBounds(f.picture), FreeBand());
        CoverView(*cam);
    }
    // Each fitting takes a new number, and a delayed call acts only if its number is still
    // current. Fitted at 0 s and again at 0.5 s, the call due at 0.75 s does nothing and touch
    // comes on at 1.25 s.
    const int arming = ++gm.touchArming;
    gm.Invoke(TOUCH_DELAY, [&gm, arming] {
        if (arming == gm.touchArming) gm.ActivateTouch();
    });
}

engine::Rect BoardFitting::FreeBand() {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    GameObject* canvasObject = GameObject::Find("Canvas");
    const engine::Canvas* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
    const float unit = canvas ? canvas->ScaleFactor() : 1;
    float top = 0;
    // Every control of the level's interface lives in the band at the top: the board starts below
    // the lowest of them.
    if (GameObject* ui = GameObject::Find("LevelInterface"))
        for (auto& child : ui->children()) {
            // Hidden controls take no room. Only direct children are measured, each by its own
            // rectangle.
            if (!child->activeInHierarchy()) continue;
            const engine::RectTransform& rt = engine::RectTransform::Of(*child);
            const engine::Rect r = rt.Rect();
            const engine::Transform2D toScreen = rt.LocalToScreen();
            for (engine::Vector2 corner : {engine::Vector2{r.x, r.y}, engine::Vector2{r.x + r.width, r.y},
                                           engine::Vector2{r.x, r.y + r.height},
                                           engine::Vector2{r.x + r.width, r.y + r.height}})
                top = std::max(top, toScreen.Apply(corner).y);
        }
    top += GAP_BELOW_CONTROLS * unit;
    // The banner strip sits on top of the part of the screen the system's bars cover.
    const float bottom = h - engine::Canvas::safeAreaInsets().bottom - kBannerStripHeight * unit;
    const float side = SIDE_MARGIN * unit;
    // On a 1080 x 1920 screen with scale 1, no bottom inset and the lowest control ending at 200,
    // the band is {24, 230, 1032, 1530}. The floor of 1 keeps the divisor in FitCamera above zero.
    return {side, top, std::max(1.f, w - 2 * side), std::max(1.f, bottom - top)};
}

void BoardFitting::FitCamera(engine::Camera& cam, engine::Rect board, engine::Rect band) {
    if (board.width <= 0 || board.height <= 0) return;
    const float h = float(engine::Screen::height()), w = float(engine::Screen::width());
    // The tighter direction decides: a 6 x 6 board in a 1032 x 1530 band gets min(172, 255) = 172
    // pixels per unit. The orthographic size is half the view's height, here 1920 / 344 = 5.58.
    const float pixelsPerUnit = std::min(band.width / board.width, band.height / board.height);
    cam.orthographicSize = h / (2 * pixelsPerUnit);
    // The board's centre lands on the band's centre (screen y runs down, world y up).
    const engine::Vector2 c = board.Center(), target = band.Center();
    // The camera moves opposite to the way the board must shift on screen. A band centred at y 995
    // on a 1920 screen lies 35 pixels below the middle, so at 172 pixels per unit the camera rises
    // by 0.2.
    const Vector3 p = cam.gameObject().GetPosition();
    cam.gameObject().SetPosition(
        {c.x - (target.x - w / 2) / pixelsPerUnit, c.y + (target.y - h / 2) / pixelsPerUnit, p.z});
}

}  // namespace game
