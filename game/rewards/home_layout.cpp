#include "game/rewards/home_layout.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {
using engine::RectTransform;
using engine::Vector2;

float HomeLayout::ColumnScale(float bandHeight, int pillCount) {
    if (pillCount <= 0) return 1;
    const float needed = float(pillCount) * PILL_HEIGHT + float(pillCount - 1) * PILL_GAP;
    return std::clamp(bandHeight / needed, 0.1f, 1.f);
}

void HomeLayout::Arrange() {
    if (!safeArea) return;
    RectTransform& area = RectTransform::Of(*safeArea);
    const engine::Canvas* canvas = area.canvas();
    if (!canvas) return;
    const engine::Rect safe = canvas->SafeRect();
    const float w = safe.width, h = safe.height;

    // Top: the settings button in the corner; the title starts just below its top edge and keeps clear
    // of it sideways only where they share height.
    if (settingsButton)
        RectTransform::Of(*settingsButton).Place({1, 1}, {-MARGIN, -MARGIN}, {CORNER_BUTTON, CORNER_BUTTON});
    const float titleTop = MARGIN + CORNER_BUTTON - 20;
    if (title)
        RectTransform::Of(*title).Place({0.5f, 1}, {0, -titleTop},
                                        {std::min(980.f, w - 2 * MARGIN), TITLE_HEIGHT});
    if (tagline) {
        RectTransform& t = RectTransform::Of(*tagline);
        t.SetAnchors({0, 0}, {1, 0});
        t.pivot = {0.5f, 1};
        t.anchoredPosition = {0, 0};
        t.sizeDelta = {0, TAGLINE_HEIGHT};
    }
    const float topBlock = titleTop + TITLE_HEIGHT + TAGLINE_HEIGHT;

    // Bottom: the free spin.
    if (spinArea)
        RectTransform::Of(*spinArea).Place({0.5f, 0}, {0, MARGIN},
                                           {std::min(640.f, w - 2 * MARGIN), SPIN_HEIGHT});
    const float bottomBlock = MARGIN + SPIN_HEIGHT;

    // The column of buttons in the band between, centred in it.
    const float bandBottom = bottomBlock + GAP, bandTop = h - topBlock - GAP;
    const float band = std::max(0.f, bandTop - bandBottom);
    const int count = int(pills.size());
    const float scale = ColumnScale(band, count);
    // Room to spare (tall phones) opens the column up a little rather than leaving a hole above it.
    float gap = PILL_GAP * scale;
    if (scale >= 1 && count > 1)
        gap =
            std::clamp((band * 0.8f - float(count) * PILL_HEIGHT) / float(count - 1), PILL_GAP, MAX_PILL_GAP);
    const float pitch = PILL_HEIGHT * scale + gap;
    const float columnHeight = float(count) * PILL_HEIGHT * scale + float(std::max(0, count - 1)) * gap;
    const float centreY = (bandBottom + bandTop) / 2;
    if (column)
        RectTransform::Of(*column).Place({0.5f, 0}, {0, centreY - columnHeight / 2},
                                         {PILL_WIDTH * scale, columnHeight});
    for (int i = 0; i < count; ++i) {
        if (!pills[size_t(i)]) continue;
        RectTransform& p = RectTransform::Of(*pills[size_t(i)]);
        p.Place({0.5f, 1}, {0, -float(i) * pitch}, {PILL_WIDTH * scale, PILL_HEIGHT * scale});
        p.pivot = {0.5f, 1};
    }

    // The ghosts: in the side margins, beside the column, alternating sides down it.
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || ghostSpots.empty()) return;
    const float marginWidth = (w - PILL_WIDTH * scale) / 2;
    const float size = std::clamp(marginWidth - 2 * MARGIN, 60.f, 200.f);
    const engine::Transform2D toScreen = canvas->CanvasToScreen();
    const float worldPerUnit = 2 * camera->orthographicSize / camera->ScreenSize().y * canvas->ScaleFactor();
    const float columnTop = centreY + columnHeight / 2;
    const size_t n = ghostSpots.size();
    for (size_t i = 0; i < n; ++i) {
        if (!ghostSpots[i]) continue;
        const bool left = i % 2 == 0;
        // Spread over the column's height, kept a drift and a half-ghost inside it.
        const float inner = std::max(0.f, columnHeight - size - 2 * DRIFT);
        const float y = columnTop - size / 2 - DRIFT - inner * (float(i) + 0.5f) / float(n);
        const float x = left ? marginWidth / 2 : w - marginWidth / 2;
        const Vector2 screen = toScreen.Apply(Vector2{safe.x + x, safe.y + y});
        engine::Vector3 world = camera->ScreenToWorldPoint(screen);
        world.z = ghostSpots[i]->GetPosition().z;
        ghostSpots[i]->SetPosition(world);
        const float s = size * worldPerUnit;
        ghostSpots[i]->SetLocalScale({s, s, 1});
    }
}

}  // namespace game
