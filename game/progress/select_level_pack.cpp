/*
 * Turns the stored pack records of the current mode into buttons, and builds the button they are
 * copied from. Start runs FillGrid, which first writes the records a pack lacks, then reads them
 * back and switches the button's parts to match. A click on an open pack goes to LoadLevel, which
 * notes the pack in GameManager and changes the scene. FillGrid finds the parts by the names
 * BuildPackButton gives them and passes over a part it cannot find, so a renamed part must be
 * renamed in both.
 */
#include "game/progress/select_level_pack.hpp"

#include <string>

#include "engine/core/scene.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/scroll_grid.hpp"
#include "game/shell/button_click_script.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using engine::GameObject;

namespace {
void SetActiveChild(GameObject& g, const char* name, bool on) {
    if (GameObject* c = g.FindChild(name)) c->SetActive(on);
}
engine::TextLabel* LabelOf(GameObject& g, const char* name) {
    GameObject* c = g.FindChild(name);
    return c ? c->GetComponent<engine::TextLabel>() : nullptr;
}
}  // namespace

void SelectLevelPack::Start() { FillGrid(); }

void SelectLevelPack::FillGrid() {
    GameObject* panel = GameObject::Find("ButtonsPanel");
    if (!panel) return;
    engine::PrefsStore& s = engine::PrefsStore::Instance();
    const std::string& mode = GameManager::levelMode;
    for (int t = 1; t <= GameManager::currentMode_maxPacks; ++t) {
        GameObject* b = engine::Instantiate(buttonTemplate, panel);
        if (!b) return;
        b->SetName("Pack" + std::to_string(t));
        // The button starts out locked, so an open record that is neither 0 nor 1 leaves it locked
        // and without a click handler.
        SetActiveChild(*b, "Unlocked", false);
        SetActiveChild(*b, "Locked", true);

        // The list only fills in records that are missing: level completion may have stored a pack's
        // stars or its completion before the pack was ever listed, and those must stay.
        const std::string openKey = PrefsKeys::Pack(mode, t);
        const std::string completedKey = PrefsKeys::PackCompleted(mode, t);
        const std::string starsKey = PrefsKeys::PackStars(mode, t);
        // Only pack 1 gets an open record of 1 here; later packs get 0 and stay locked until that
        // record changes.
        if (!s.HasKey(openKey)) s.SetInt(openKey, t == 1 ? 1 : 0);
        if (!s.HasKey(completedKey)) s.SetInt(completedKey, 0);
        if (!s.HasKey(starsKey)) s.SetInt(starsKey, 0);
        const int open = s.GetInt(openKey), completed = s.GetInt(completedKey), stars = s.GetInt(starsKey);
        if (open == 1) {
            SetActiveChild(*b, "Unlocked", true);
            // A level counts for three stars: with 60 levels in a pack and 42 stars held, the text
            // reads 42/180.
            if (engine::TextLabel* l = LabelOf(*b, "StarsCollectedText"))
                l->SetText(std::to_string(stars) + "/" + std::to_string(GameManager::currentMode_maxLevels * 3));
            SetActiveChild(*b, "Locked", false);
        } else if (open == 0) {
            SetActiveChild(*b, "Unlocked", false);
            SetActiveChild(*b, "Locked", true);
        }
        // The template leaves this part active, so a pack that is not completed has to hide it.
        if (completed == 0) SetActiveChild(*b, "PackCompleted", false);
        if (completed == 1) SetActiveChild(*b, "PackCompleted", true);
        if (GameObject* name = b->FindChild("PackName"))
            if (auto* loc = name->GetComponent<LocalizedTextLabel>()) loc->SetArgs({std::to_string(t)});
        if (open == 1)
            if (auto* button = b->GetComponent<engine::Button>()) {
                // The handler holds its own copy of the pack number and a Ref it tests first, so a
                // click after this component is gone does nothing.
                engine::Ref<SelectLevelPack> self(this);
                button->onClick.Subscribe([self, t] { if (self) self->LoadLevel(t); });
            }
    }
    // Laid out once, when the last button exists; the ScrollGrid is looked for on the panel's
    // parent, not on the panel.
    if (auto* grid = panel->parent() ? panel->parent()->GetComponent<ScrollGrid>() : nullptr) grid->Layout();
}

void SelectLevelPack::LoadLevel(int pack) {
    // Set before the scene change, so the pack is in place when the next scene's objects start.
    GameManager::currentPack = pack;
    engine::SceneManager::LoadScene("SelectLevel");
}

GameObject* BuildPackButton(GameObject* parent) {
    engine::UiImage& face = UiFactory::Image("PackButton", *parent, "ui/button-blue");
    face.preserveAspect = false;
    face.SetSliced({70, 70, 70, 70}, 100);  // round caps as tall as the button
    face.raycastTarget = true;
    GameObject& g = face.gameObject();
    UiFactory::Center(g, {0.5f, 0.5f}, {0, 0}, {900, 220});
    g.AddComponent<engine::Button>();
    g.AddComponent<ButtonClickScript>();

    engine::TextLabel& name = UiFactory::Label("PackName", g, "", 64, UiFactory::PILL_TEXT, true);
    name.SetWrap(false);
    name.SetAlignment(engine::TextAlign::Left);
    // Its box ends short of the star: a long name is set smaller rather than run into the icon.
    UiFactory::Stretch(name.gameObject(), {0.06f, 0.3f}, {0.59f, 0.9f});
    // The 1 is a placeholder: FillGrid passes the real pack number to this LocalizedTextLabel
    // through SetArgs.
    LocalizedTextLabel::Attach(name, "LevelPackName", {"1"});

    // Shares the right end of the button with the lock, so the two must not show together; the
    // stars text inside is hidden along with it.
    GameObject* unlocked = UiFactory::Element("Unlocked", g);
    UiFactory::Stretch(*unlocked, {0.62f, 0.2f}, {0.96f, 0.92f});
    engine::UiImage& star = UiFactory::Image("StarIcon", *unlocked, "ui/icon-star");
    UiFactory::Stretch(star.gameObject(), {0, 0.1f}, {0.3f, 0.9f});
    engine::TextLabel& stars = UiFactory::Label("StarsCollectedText", *unlocked, "0/180", 56, UiFactory::PILL_TEXT, true);
    stars.SetWrap(false);
    UiFactory::Stretch(stars.gameObject(), {0.3f, 0.1f}, {1, 0.9f});

    engine::UiImage& lock = UiFactory::Image("Locked", g, "ui/icon-lock");
    UiFactory::Stretch(lock.gameObject(), {0.74f, 0.22f}, {0.9f, 0.86f});

    GameObject* completed = UiFactory::Element("PackCompleted", g);
    UiFactory::Stretch(*completed, {0.06f, 0.04f}, {0.62f, 0.34f});
    engine::TextLabel& done = UiFactory::Label("Text", *completed, UiFactory::Text("PackCompleted"), 40, UiFactory::PILL_TEXT);
    done.SetAlignment(engine::TextAlign::Left);
    LocalizedTextLabel::Attach(done, "PackCompleted");
    return &g;
}

}  // namespace game
