#pragma once
// LevelButtonScript: one level's button on the level list and on the paged level screen: a "Level N"
// label, a lock mark and three star slots. On the paged screen SetUp reads the level's lock and the most
// ghosts caught from the SaveManager records.
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

class LevelButtonScript : public engine::Component {
public:
    engine::SpriteRef star, noStar;
    engine::SpriteRef levelUnlocked;  // the button picture of an open level on the level list
    engine::Ref<engine::GameObject> lockImage;
    std::array<engine::Ref<engine::UiImage>, 3> stars;
    engine::Ref<engine::TextLabel> levelText;

    /// The overall level number shown ("Level 75" in English; the number is the last word in every
    /// language); 0 when the label carries none.
    int LevelNumber() const;
    /// Labels the button for overall level n in the current language.
    void SetLevelNumber(int n);
    /// Lock mark and stars from the SaveManager records of the level the label names.
    void SetUp();
    /// Fills the first s star slots (at most 3); a negative s changes nothing.
    void SetStars(int s);

    /// Level within its pack and the pack of an overall number: 75 is level 15 of pack 2.
    static int LevelOf(int overall);
    static int PackOf(int overall);
    static constexpr int LEVELS_PER_PACK = 60;

private:
    int number_ = 0;
};

/// The level button template: a square picture button with its label, lock, stars and the child
/// "LevelUnlocked" (hidden), carrying a LevelButtonScript and the click sound.
engine::GameObject* BuildLevelButton(engine::GameObject* parent);

}  // namespace game
