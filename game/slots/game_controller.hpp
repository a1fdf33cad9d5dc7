#pragma once
// GameController: the slot machine. It does not draw its results at random: when the screen starts it
// builds a fixed list of winning combinations (four a spin item, each with its pay line) and every spin
// shows the next one, wrapping round to the first, which shows the big win. Lines and bet are set with
// four buttons; a progress slider rises a quarter a spin and shows the level-up celebration when full.
// Nothing is stored: every value starts afresh with the screen.
//
// The reels are the children of `_animator`'s object (triggers "reels_start" and "reels_end"); each
// child of a reel that has an Animator of its own takes "start_blur" and "stop_blur". The pay-line
// buttons are the children of `_payLinesParent`, in pay-line order, each with an Animator taking
// "Normal" and "Highlighted".
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/slots/slot_sounds.hpp"
#include "game/slots/spin_button.hpp"

namespace game {

class GameController : public engine::Component {
  public:
    static constexpr int REELS = 5;
    static constexpr int ROWS = 3;
    static constexpr int MIN_LINES = 1, MAX_LINES = 25;
    static constexpr int MIN_BET = 100, MAX_BET = 1500, BET_STEP = 100;

    /// Per row (0 top) and reel (0 left): -1 for no icon, else the item number shown there.
    using Combination = std::array<std::array<int, REELS>, ROWS>;

    engine::Ref<engine::TextLabel> _linesText, _betText, _totalBetText;
    engine::Ref<SpinButton> _spinButton;
    engine::Ref<engine::Button> _linesButtonPlus, _linesButtonMinus, _betButtonPlus, _betButtonMinus;
    engine::Ref<engine::GameObject> _payLinesParent;
    /// Seconds one spin takes.
    float _spinTime = 2.4f;
    engine::Ref<engine::Animator> _animator;
    /// Templates of the pictures put on winning cells, by item number.
    std::vector<engine::Template> _winningIcons;
    /// The 15 cells, reel by reel: index = reel * 3 + row.
    std::vector<engine::Ref<engine::GameObject>> _winningSlots;
    /// The frame around each cell, same order.
    std::vector<engine::Ref<engine::GameObject>> _winningFrames;
    engine::Ref<engine::GameObject> _bigWinAnimation, _levelUpAnimation;
    /// The machine's items; only the count is used.
    int totalItems = 6;
    /// The filled part of the level-progress slider (fill amount 0 to 1).
    engine::Ref<engine::UiImage> _levelSlider;
    /// The win sounds (optional).
    engine::Ref<SlotSounds> sounds;

    std::vector<Combination> winningCombinations;
    std::vector<int> winningCombinationLines;
    int _currentWinningCombination = 0;
    bool _spinning = false;
    int _lines = 19;
    int _bet = 100;
    float _currentLevelPercentage = 0;
    bool _autoSpin = false;

    /// True while the big-win or the level-up celebration is shown.
    bool _guiActived() const;

    /// The spin button's event: true starts automatic spinning, false stops it or asks for one spin.
    void StartSpin(bool autoSpin);
    void LinePlusClick();
    void LineMinusClick();
    void BetPlusClick();
    void BetMinusClick();
    /// Shows lines x bet.
    void CalculateTotalBet();
    /// Pay-line button k can be pressed exactly when k < _lines.
    void ToggleLines();

    /// One spin, start to finish.
    engine::Routine Spin();
    /// Spin after spin while automatic spinning is on, pausing while a celebration shows.
    engine::Routine AutoSpin();
    /// Moves on to the next combination and puts its icons on the cells.
    void SetWinningCombination();
    /// Lights the cells that hold an icon and highlights the combination's pay line.
    void EnableWiningFrames();
    /// Sends "start_blur" (true) or "stop_blur" (false) to every reel child that has an Animator.
    void ToggleSlotsBlur(bool en);

    /// Builds winningCombinations and winningCombinationLines from totalItems (done when the machine
    /// first runs).
    void BuildCombinations();
    /// Whether a Spin routine is running now (single or automatic).
    bool SpinRunning() const { return spinRunning_; }
    /// The pay line lit by the last spin, or -1.
    int HighlightedLine() const { return highlightedLine_; }

    void Start() override;

  private:
    void ShowLines();
    void ShowBet();
    void ClearIcons();
    void HideFrames();
    engine::Animator* PayLineAnimator(int index) const;

    // The icons the last spin put on the cells, by cell index.
    std::vector<engine::Ref<engine::GameObject>> placedIcons_;
    int highlightedLine_ = -1;
    bool spinRunning_ = false;
    bool autoRunning_ = false;
};

}  // namespace game
