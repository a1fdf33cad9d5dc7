#include "game/puzzle/board_fitting.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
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

engine::Rect PictureBounds(GameObject* picture) {
    auto* r = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r ? r->Bounds() : engine::Rect{};
}

// The frame step: the picture scaled to the grid, "Tiles" placed inside its frame (4-column boards).
void FrameStep(const FitParts& f) {
    if (!f.picture || !f.desc || int(f.desc->mapSize.x) != 4) return;
    const float d = 6.71f - 2 * GameManager::boardBorderWidth;
    const float ppu = f.desc->pixelsToUnits != 0 ? float(f.desc->pixelsToUnits) : 100.f;
    const float sx = f.desc->tileSize.x * 4 / d / ppu;
    const float sy = f.desc->mapSize.y * f.desc->tileSize.y / d / ppu;
    f.picture->SetLocalScale({sx, sy, 0});
    const engine::Rect b = PictureBounds(f.picture);
    f.tilesObject->SetLocalPosition(
        {sx * GameManager::boardBorderWidth - b.width * 0.5f, b.height * 0.5f - sy * GameManager::boardBorderWidth, 0});
}
}  // namespace

void BoardFitting::AdjustPuzzlePosition(GameManager& gm) {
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
            const bool five = f.desc && int(f.desc->mapSize.x) == 5 && gm.boardImageBackground5;
            if (gm.boardImageBackground || five) r->sprite = five ? gm.boardImageBackground5 : gm.boardImageBackground;
        }
    FrameStep(f);
}

void BoardFitting::AdjustBoardSize(GameManager& gm) {
    const FitParts f = FindFitParts();
    FrameStep(f);
    const engine::Rect b = PictureBounds(f.picture);
    if (engine::Camera* cam = gm.camera.Get(); cam && b.height > 0) {
        const float r = float(engine::Screen::width()) / float(engine::Screen::height());
        const float wh = b.width / b.height;
        cam->orthographicSize = r >= wh ? b.height : wh / r * b.height * 0.5f;
        const Vector3 p = cam->gameObject().GetPosition();
        cam->gameObject().SetPosition({0, 0, p.z});
    }
    GameObject* boardObject = GameObject::Find("Board");
    GameObject* hintObject = GameObject::Find("Hint");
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
    gm.Invoke(0.75f, [&gm] { gm.ActivateTouch(); });
}

}  // namespace game
