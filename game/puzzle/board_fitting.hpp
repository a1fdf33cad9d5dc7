#pragma once
// The fitting of the board and the camera to the screen: the frame step that sizes the board picture to
// the grid and places "Tiles" inside its frame, and the final placement of board, picture and hint path.
#include "engine/core/math.hpp"

namespace engine {
class Camera;
}

namespace game {

class GameManager;

/// The bottom strip of a level screen kept for the advertising banner, in canvas units of the
/// 1080 x 1920 reference canvas; the board and the controls stay above it.
inline constexpr float kBannerStripHeight = 160;
/// Seconds from the fitting of a level to the first touch it accepts.
inline constexpr float TOUCH_DELAY = 0.75f;

class BoardFitting {
public:
    /// Shows every "board-image", gives it the board picture and runs the frame step (4-column boards).
    static void AdjustPuzzlePosition(GameManager& gm);
    /// The frame step again, the camera fitted to the picture, the final placement, and touch armed
    /// 0.75 seconds later.
    static void AdjustBoardSize(GameManager& gm);
    /// The screen rectangle (pixels, top-left origin, y down) the board is fitted into: below the
    /// lowest top control of the level interface, above the banner strip (which lies above the bottom
    /// safe area), inside the side margins.
    static engine::Rect FreeBand();
    /// Sets the camera so that the world rectangle `board` is as large as fits in `band` (screen
    /// pixels) and centred in it.
    static void FitCamera(engine::Camera& cam, engine::Rect board, engine::Rect band);
};

}  // namespace game
