/*
 * Writes through two borrowed pointers; whoever attached them must attach nulls before those flags
 * cease to exist.
 */
#include "game/shell/pop_up_flags.hpp"

namespace game {

void PopUpFlags::Attach(bool* rateUsDone, bool* level1Shown) {
    rateUsDone_ = rateUsDone;
    level1Shown_ = level1Shown;
}

void PopUpFlags::SetRateUsDone(bool done) {
    if (rateUsDone_) *rateUsDone_ = done;
}

void PopUpFlags::SetLevel1Shown(bool shown) {
    if (level1Shown_) *level1Shown_ = shown;
}

}  // namespace game
