#pragma once
// LevelBtn: a second level-button style for buttons set up in a scene: a number label coloured by the
// lock, a row of star marks and a tick mark. No screen builds it from code.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class LevelBtn : public engine::Component {
public:
    engine::Ref<engine::GameObject> StarsContainer;  // its children are the star marks, in order
    engine::Color LockedTextColor = engine::Color::Hex(0x8a80b8);
    engine::Color UnLockedTextColor = engine::Color::Hex(0xf4f0ff);
    engine::Ref<engine::TextLabel> numtext;
    engine::Ref<engine::GameObject> bkMarkTick;

    /// Colours the number, makes the button clickable only when open and shows the first `stars` marks.
    void setUp(int stars, bool isLocked);
    /// Writes num in decimal into the number label.
    void setNumtext(int num);
};

}  // namespace game
