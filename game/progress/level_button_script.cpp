/*
 * Turns an overall level number into a button's caption, lock mark and stars, and builds the
 * button itself. SetLevelNumber stores the number and writes the caption; SetUp then splits the
 * number into pack and level, asks SaveManager for that level's records and passes the ghost count
 * to SetStars. SetLevelNumber has to come before SetUp on a button from BuildLevelButton, whose
 * caption starts without a number.
 */
#include "game/progress/level_button_script.hpp"

#include <cstdlib>

#include "engine/i18n/localization.hpp"
#include "engine/ui/button.hpp"
#include "game/progress/save_manager.hpp"
#include "game/shell/button_click_script.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using engine::GameObject;

// Levels count from 1, so a remainder of 0 means the last level of a pack: 60 and 120 both give
// 60, while 61 gives 1.
int LevelButtonScript::LevelOf(int overall) {
    const int n = overall % LEVELS_PER_PACK;
    return n == 0 ? LEVELS_PER_PACK : n;
}

// Rounds up, so that the last level stays in its own pack: 60 gives 119 / 60 = 1 and 61 gives 120
// / 60 = 2.
int LevelButtonScript::PackOf(int overall) { return (overall + LEVELS_PER_PACK - 1) / LEVELS_PER_PACK; }

int LevelButtonScript::LevelNumber() const {
    // A number given through SetLevelNumber wins. Otherwise it is read from the caption after its
    // last space, and a caption with no space or no digits there gives 0.
    if (number_ > 0) return number_;
    const engine::TextLabel* label = levelText.Get();
    if (!label) return 0;
    const std::string& text = label->text();
    const size_t space = text.find_last_of(' ');
    if (space == std::string::npos) return 0;
    return std::atoi(text.c_str() + space + 1);
}

void LevelButtonScript::SetLevelNumber(int n) {
    number_ = n;
    engine::TextLabel* label = levelText.Get();
    if (!label) return;
    if (auto* loc = label->gameObject().GetComponent<LocalizedTextLabel>()) {
        loc->SetArgs({std::to_string(n)});
    } else {
        label->SetText(UiFactory::Format(UiFactory::Text("LevelCaption"), {std::to_string(n)}));
    }
}

void LevelButtonScript::SetUp() {
    const int n = LevelNumber();
    // With no number or no SaveManager the button keeps the lock mark and stars it had, which for
    // a reused button may be another level's.
    if (n <= 0 || !SaveManager::instance) return;
    const int level = LevelOf(n), pack = PackOf(n);
    // Any nonzero lock value shows the mark. Only the picture changes here; the button stays as
    // clickable as it was.
    if (GameObject* lock = lockImage.Get()) lock->SetActive(SaveManager::instance->GetLock(level, pack) != 0);
    SetStars(SaveManager::instance->GetGhostCollected(level, pack));
}

void LevelButtonScript::SetStars(int s) {
    if (s < 0) return;
    for (int i = 0; i < 3; ++i)
        if (engine::UiImage* slot = stars[size_t(i)].Get()) slot->sprite = i < s ? star : noStar;
}

GameObject* BuildLevelButton(GameObject* parent) {
    engine::UiImage& face = UiFactory::Image("LevelButton", *parent, "ui/button-blue");
    face.preserveAspect = false;
    // A rounded square tile, not a stretched pill: the pill's round ends become its corners and the
    // straight band between them (66..74 px) its sides.
    face.SetSliced({70, 66, 70, 66}, 0.5f);
    face.raycastTarget = true;
    GameObject& g = face.gameObject();
    UiFactory::Center(g, {0.5f, 0.5f}, {0, 0}, {300, 300});
    g.AddComponent<engine::Button>();
    g.AddComponent<ButtonClickScript>();

    // A soft light behind the stars marks an open level.
    GameObject* glowObject = UiFactory::Element("LevelUnlocked", g);
    auto& glow = glowObject->AddComponent<engine::UiImage>();
    glow.color = engine::Color::Hex(0xffffff, 0.22f);
    glow.raycastTarget = false;
    UiFactory::Stretch(glow.gameObject(), {0.1f, 0.06f}, {0.9f, 0.32f});
    glow.gameObject().SetActive(false);

    engine::TextLabel& text = UiFactory::Label("LevelText", g, UiFactory::Text("LevelCaption"), 56, UiFactory::PILL_TEXT, true);
    text.SetWrap(false);
    UiFactory::Stretch(text.gameObject(), {0.14f, 0.64f}, {0.94f, 0.94f});
    LocalizedTextLabel::Attach(text, "LevelCaption", {""});  // numbered when placed

    engine::UiImage& lock = UiFactory::Image("LockImage", g, "ui/icon-lock");
    UiFactory::Stretch(lock.gameObject(), {0.32f, 0.32f}, {0.68f, 0.63f});

    auto& script = g.AddComponent<LevelButtonScript>();
    script.star = engine::SpriteLibrary::Get("ui/icon-star");
    script.noStar = engine::SpriteLibrary::Get("ui/icon-star-empty");
    script.levelUnlocked = engine::SpriteLibrary::Get("ui/button-green");
    script.lockImage = &lock.gameObject();
    script.levelText = &text;
    for (int i = 0; i < 3; ++i) {
        engine::UiImage& slot = UiFactory::Image("Star" + std::to_string(i), g, "ui/icon-star-empty");
        // The slots start at 0.14, 0.385 and 0.63 of the width. Each is 0.23 wide, which leaves
        // gaps of 0.015 and ends the row at 0.86.
        const float left = 0.14f + 0.245f * float(i);
        UiFactory::Stretch(slot.gameObject(), {left, 0.08f}, {left + 0.23f, 0.30f});
        script.stars[size_t(i)] = &slot;
    }
    return &g;
}

}  // namespace game
