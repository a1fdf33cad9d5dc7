/*
 * Runs the slot machine's screen as a chain of timed steps. Clicks reach StartSpin, which either
 * starts one Spin routine or lets AutoSpin await Spin over and over; Spin drives the animators,
 * deals the next prepared combination and then lights it. The cell, frame and placed-icon lists
 * share one index, and SetWinningCombination must run before EnableWiningFrames, which lights just
 * the cells that were filled. The line and bet buttons change their numbers and labels without
 * touching the spin.
 */
#include "game/slots/game_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {
namespace {
using namespace engine;

// The four winning shapes of every item, in the order they are dealt, with their pay lines.
struct Shape {
    std::vector<std::pair<int, int>> cells;  // (row, reel)
    int payLine;
};
const Shape SHAPES[] = {
    {{{0, 1}, {0, 3}, {1, 0}, {1, 2}, {1, 4}}, 10},
    {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, 1},
    {{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}, 0},
    {{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}, 2},
};

// Scene references may be left empty: this helper and the two below then do nothing.
void SetInteractable(const Ref<Button>& button, bool on) {
    if (button) button->interactable = on;
}

void SetLabel(const Ref<TextLabel>& label, int value) {
    if (label) label->SetText(std::to_string(value));
}

void Trigger(const Ref<Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}
}  // namespace

// A celebration that is not assigned counts as not shown, so it cannot hold AutoSpin back.
bool GameController::_guiActived() const {
    return (_bigWinAnimation && _bigWinAnimation->activeSelf()) ||
           (_levelUpAnimation && _levelUpAnimation->activeSelf());
}

void GameController::Start() {
    // The subscriptions live in the buttons' events and end with them; each reaches the machine through
    // a Ref, so whichever goes first, nothing dangles.
    const Ref<GameController> self = this;
    if (SpinButton* button = _spinButton.Get())
        button->_autoSpinEvent.Subscribe([self](bool autoSpin) {
            if (self) self->StartSpin(autoSpin);
        });
    const auto wire = [self](const Ref<Button>& button, void (GameController::*op)()) {
        if (!button) return;
        button->onClick.Subscribe([self, op] {
            if (GameController* machine = self.Get()) (machine->*op)();
        });
    };
    wire(_linesButtonPlus, &GameController::LinePlusClick);
    wire(_linesButtonMinus, &GameController::LineMinusClick);
    wire(_betButtonPlus, &GameController::BetPlusClick);
    wire(_betButtonMinus, &GameController::BetMinusClick);
    BuildCombinations();
    // One empty entry per cell, so that ClearIcons and EnableWiningFrames can use the cell index
    // before anything has been dealt.
    placedIcons_.assign(_winningSlots.size(), {});
}

void GameController::BuildCombinations() {
    // Clearing first lets the lists be built again without doubling them; both must stay the same
    // length, as one index reads both.
    winningCombinations.clear();
    winningCombinationLines.clear();
    for (int item = 0; item <= totalItems - 2; ++item)
        for (const Shape& shape : SHAPES) {
            Combination grid;
            for (auto& row : grid) row.fill(-1);
            for (auto [row, reel] : shape.cells) grid[size_t(row)][size_t(reel)] = item;
            winningCombinations.push_back(grid);
            winningCombinationLines.push_back(shape.payLine);
        }
}

// --- Lines and bet -------------------------------------------------------------------------------

void GameController::LinePlusClick() {
    _lines = std::min(_lines + 1, MAX_LINES);
    ShowLines();
}

void GameController::LineMinusClick() {
    _lines = std::max(_lines - 1, MIN_LINES);
    ShowLines();
}

// Brings everything that depends on _lines up to date: the label, the two buttons, the total and
// the pay-line buttons. At a limit the button leading past it is switched off and the other on, so
// the way back stays open.
void GameController::ShowLines() {
    SetLabel(_linesText, _lines);
    if (_lines >= MAX_LINES) {
        SetInteractable(_linesButtonPlus, false);
        SetInteractable(_linesButtonMinus, true);
    } else if (_lines <= MIN_LINES) {
        SetInteractable(_linesButtonMinus, false);
        SetInteractable(_linesButtonPlus, true);
    } else {
        SetInteractable(_linesButtonPlus, true);
        SetInteractable(_linesButtonMinus, true);
    }
    CalculateTotalBet();
    ToggleLines();
}

void GameController::BetPlusClick() {
    // The clamp keeps the bet in range even when this is called other than by the button.
    _bet = std::min(_bet + BET_STEP, MAX_BET);
    ShowBet();
}

void GameController::BetMinusClick() {
    _bet = std::max(_bet - BET_STEP, MIN_BET);
    ShowBet();
}

void GameController::ShowBet() {
    SetLabel(_betText, _bet);
    if (_bet >= MAX_BET) {
        SetInteractable(_betButtonPlus, false);
        SetInteractable(_betButtonMinus, true);
    } else if (_bet <= MIN_BET) {
        SetInteractable(_betButtonMinus, false);
        SetInteractable(_betButtonPlus, true);
    } else {
        SetInteractable(_betButtonPlus, true);
        SetInteractable(_betButtonMinus, true);
    }
    CalculateTotalBet();
}

void GameController::CalculateTotalBet() {
    SetLabel(_totalBetText, _lines * _bet);
}

void GameController::ToggleLines() {
    GameObject* parent = _payLinesParent.Get();
    if (!parent) return;
    // A child without a Button is skipped but still takes up its number k. With 19 lines, children
    // 0 to 18 can be pressed.
    for (int k = 0; k < parent->ChildCount(); ++k)
        if (auto* button = parent->GetChild(k)->GetComponent<Button>()) button->interactable = k < _lines;
}

// --- Spinning -----------------------------------------------------------------------------------

void GameController::StartSpin(bool autoSpin) {
    // The two flags and the argument give four cases; asking for automatic spinning while it is
    // already on falls through and just sets _spinning.
    if (!_autoSpin && autoSpin) {
        _autoSpin = true;
        // After a quick stop and restart the old loop may not have reached its check yet; it then
        // carries on, and a second loop beside it would run two spins at once.
        if (!autoRunning_) StartCoroutine(AutoSpin(), "AutoSpin");
    } else if (_autoSpin && !autoSpin) {
        // The running spin completes; AutoSpin ends at its next check. Only a spin that really runs
        // keeps the machine busy: a stop while a celebration held the next spin back must not leave
        // _spinning set with no spin to clear it.
        _autoSpin = false;
        if (!spinRunning_) return;
    } else if (!_autoSpin && !autoSpin) {
        // Both flags are needed: Spin clears _spinning at its end and just StartSpin sets it, so
        // in the later spins of an automatic run _spinning is false while spinRunning_ is true.
        if (_spinning || spinRunning_) return;
        StartCoroutine(Spin(), "Spin");
    }
    _spinning = true;
}

Routine GameController::AutoSpin() {
    autoRunning_ = true;
    while (_autoSpin) {
        // A single spin still turning when the hold switched automatic spinning on finishes first.
        if (_guiActived() || spinRunning_) {
            // Yielding for a frame is what lets the celebration or the other spin finish; without
            // it this loop would never give control back.
            co_await NextFrame();
            continue;
        }
        co_await Spin();
    }
    autoRunning_ = false;
}

Routine GameController::Spin() {
    spinRunning_ = true;
    // 1. Reels start; last spin's pay line and frames go.
    Trigger(_animator, "reels_start");
    if (Animator* line = PayLineAnimator(highlightedLine_)) line->SetTrigger("Normal");
    highlightedLine_ = -1;
    HideFrames();
    co_await Wait(0.3f);
    // 2. The cells show their own pictures again under the blur.
    ClearIcons();
    ToggleSlotsBlur(true);
    // The 0.3 seconds already waited are taken off; a shorter _spinTime gives no wait here rather
    // than a negative one.
    co_await Wait(std::max(0.f, _spinTime - 0.3f));
    // 3. The blur lifts reel after reel (the reels' own animation staggers it).
    ToggleSlotsBlur(false);
    co_await Wait(0.3f);
    // 4. The reels settle.
    Trigger(_animator, "reels_end");
    co_await Wait(0.15f);
    // 5. and 6. The result, then its frames and pay line.
    SetWinningCombination();
    co_await Wait(0.5f);
    EnableWiningFrames();
    co_await Wait(0.5f);
    // 7. Celebrations and progress.
    if (_currentWinningCombination == 0 && _bigWinAnimation) {
        // The index moves on before it is used, so entry 0 comes up last: with 20 combinations the
        // big win appears on the 20th spin, then on every 20th.
        _bigWinAnimation->SetActive(true);
        if (sounds) sounds->PlayBigWin();
    }
    _spinning = false;
    _currentLevelPercentage = std::clamp(_currentLevelPercentage + 0.25f, 0.f, 1.f);
    // Shown before the reset below, so after the fourth spin the slider stays full until the next
    // spin sets it to 0.25.
    if (_levelSlider) _levelSlider->fillAmount = _currentLevelPercentage;
    if (_currentLevelPercentage >= 1) {
        if (_levelUpAnimation) _levelUpAnimation->SetActive(true);
        _currentLevelPercentage = 0;
    }
    // Cleared after the celebrations are switched on, so AutoSpin finds them showing at its next
    // check and waits.
    spinRunning_ = false;
}

void GameController::ClearIcons() {
    for (size_t i = 0; i < _winningSlots.size(); ++i) {
        // The size test covers cells added to the list since the last deal.
        if (i < placedIcons_.size() && placedIcons_[i]) {
            Destroy(placedIcons_[i].Get());
            placedIcons_[i] = {};
        }
        if (GameObject* cell = _winningSlots[i].Get())
            if (auto* image = cell->GetComponent<UiImage>()) image->SetEnabled(true);
    }
}

void GameController::HideFrames() {
    for (auto& frame : _winningFrames)
        if (frame) frame->SetActive(false);
}

void GameController::ToggleSlotsBlur(bool en) {
    if (!_animator) return;
    GameObject& reels = _animator->gameObject();
    for (int r = 0; r < reels.ChildCount(); ++r) {
        GameObject* reel = reels.GetChild(r);
        for (int c = 0; c < reel->ChildCount(); ++c)
            if (auto* animator = reel->GetChild(c)->GetComponent<Animator>())
                animator->SetTrigger(en ? "start_blur" : "stop_blur");
    }
}

void GameController::SetWinningCombination() {
    if (winningCombinations.empty()) return;
    // Advances before reading, so the first spin shows entry 1, not entry 0.
    _currentWinningCombination = (_currentWinningCombination + 1) % int(winningCombinations.size());
    const Combination& grid = winningCombinations[size_t(_currentWinningCombination)];
    placedIcons_.resize(_winningSlots.size());
    for (int reel = 0; reel < REELS; ++reel)
        for (int row = 0; row < ROWS; ++row) {
            // Cells run down each reel in turn: reel 3, row 1 is 3 * 3 + 1 = 10. The grid itself
            // is read row first.
            const size_t index = size_t(reel * ROWS + row);
            if (index >= _winningSlots.size()) continue;
            GameObject* cell = _winningSlots[index].Get();
            if (!cell) continue;
            auto* image = cell->GetComponent<UiImage>();
            const int item = grid[size_t(row)][size_t(reel)];
            if (item < 0) {
                if (image) image->SetEnabled(true);
                continue;
            }
            if (size_t(item) >= _winningIcons.size() || !_winningIcons[size_t(item)]) {
                // The cell keeps its own picture, which ClearIcons switched back on, and gets no
                // frame later.
                Log::Error("SlotMachine: no winning icon for item " + std::to_string(item));
                continue;
            }
            GameObject* icon = Instantiate(_winningIcons[size_t(item)], cell);
            if (!icon) continue;
            RectTransform::Of(*icon).anchoredPosition = {0, 0};  // at the cell's centre
            // The icon and its direct children are held still here; EnableWiningFrames sets them
            // going again with the frames.
            if (auto* animator = icon->GetComponent<Animator>()) animator->Stop();
            for (int c = 0; c < icon->ChildCount(); ++c)
                if (auto* animator = icon->GetChild(c)->GetComponent<Animator>()) animator->Stop();
            // Just the picture component is switched off, because the icon is a child of this
            // cell.
            if (image) image->SetEnabled(false);
            placedIcons_[index] = icon;
        }
}

void GameController::EnableWiningFrames() {
    for (size_t i = 0; i < _winningSlots.size(); ++i) {
        // No placed icon means the cell is not part of the win, so neither its animators nor its
        // frame are touched.
        if (i >= placedIcons_.size() || !placedIcons_[i]) continue;
        if (GameObject* cell = _winningSlots[i].Get())
            for (Animator* animator : cell->GetComponentsInChildren<Animator>()) animator->ResetToDefault();
        if (i < _winningFrames.size() && _winningFrames[i]) _winningFrames[i]->SetActive(true);
    }
    if (_currentWinningCombination < int(winningCombinationLines.size())) {
        // Remembered so that the next Spin can send this same line back to "Normal".
        highlightedLine_ = winningCombinationLines[size_t(_currentWinningCombination)];
        if (Animator* line = PayLineAnimator(highlightedLine_)) line->SetTrigger("Highlighted");
    }
    if (sounds) sounds->PlayWin();
}

// Returns null for an index without a child, -1 included, so callers can pass highlightedLine_
// before the first win.
Animator* GameController::PayLineAnimator(int index) const {
    GameObject* parent = _payLinesParent.Get();
    if (!parent || index < 0 || index >= parent->ChildCount()) return nullptr;
    return parent->GetChild(index)->GetComponent<Animator>();
}

}  // namespace game
