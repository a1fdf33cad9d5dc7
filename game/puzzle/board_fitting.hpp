#pragma once
// The fitting of the board and the camera to the screen: the frame step that sizes the board picture to
// the grid and places "Tiles" inside its frame, and the final placement of board, picture and hint path.
namespace game {

class GameManager;

class BoardFitting {
public:
    /// Shows every "board-image", gives it the board picture and runs the frame step (4-column boards).
    static void AdjustPuzzlePosition(GameManager& gm);
    /// The frame step again, the camera fitted to the picture, the final placement, and touch armed
    /// 0.75 seconds later.
    static void AdjustBoardSize(GameManager& gm);
};

}  // namespace game
