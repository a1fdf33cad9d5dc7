/*
 * Builds the settings panel and runs its toggles, language chooser and buttons. BuildSettingsPanel
 * lays out an inactive tree, fills the script's fields and subscribes its handlers, so the fields
 * are ready when Awake uses them. On waking, the script sets the toggle faces from the preferences
 * store; on start it selects the stored language in the chooser. Each toggle click reads the
 * stored value, writes its opposite, then brings the GameManager flag and both faces into line. A
 * language choice goes to the GameManager by index.
 */
#include "game/shell/setting_script.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_size_group.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/puzzle/level_flow.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
namespace {
using engine::GameObject;

engine::PrefsStore& Store() { return engine::PrefsStore::Instance(); }

// The order is shared with NATIVE_NAMES and with the indices the chooser reports: index 3 is
// German here and Deutsch on screen. An entry moved in one array must move in the other too.
constexpr const char* LANGUAGES[SettingScript::LANGUAGE_COUNT] = {"English", "Hindi",  "French",  "German",
                                                                  "Portuguese", "Bangla", "Italian", "Spanish"};
// Each language offered under its own name, as its speakers write it.
constexpr const char* NATIVE_NAMES[SettingScript::LANGUAGE_COUNT] = {
    "English", "हिन्दी", "Français", "Deutsch", "Português", "বাংলা", "Italiano", "Español"};

// Works on its own copy, byte by byte. The lambda takes unsigned char because std::tolower is
// undefined for negative values other than EOF, which a plain char could yield.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// An empty reference is skipped, so a script with some of its faces unset still works.
void Show(const engine::Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.Get()) o->SetActive(on);
}
}  // namespace

const char* const* SettingScript::LanguageNames() { return LANGUAGES; }

void SettingScript::Awake() { ShowFaces(); }

// Each pair is driven by one bool and its negation, which keeps exactly one face visible. Any
// nonzero stored value counts as on.
void SettingScript::ShowFaces() {
    const bool sound = Store().GetInt(PrefsKeys::SOUND_SETTINGS) != 0;
    Show(soundOnButton, sound);
    Show(soundOffButton, !sound);
    const bool music = Store().GetInt(PrefsKeys::MUSIC_SETTINGS) != 0;
    Show(musicOnButton, music);
    Show(musicOffButton, !music);
}

void SettingScript::Start() {
    if (engine::Dropdown* d = LanguageButton.Get()) {
        const int index = StoredLanguageIndex();
        // Set without notifying, so that showing the stored choice does not come back through
        // ChooseLanguage as if the player had picked it. An index of -1 leaves the chooser as it
        // was built.
        if (index >= 0) d->SetValueWithoutNotify(index);
    }
    if (GameManager::instance) GameManager::instance->ApplySavedLanguage();
}

// Both sides are lowercased before comparing, so a stored "FRENCH" matches "French" and gives 2. A
// name outside the list gives -1, which callers must check before using it as an index.
int SettingScript::StoredLanguageIndex() const {
    const std::string saved = Lower(Store().GetString(PrefsKeys::LANGUAGE_SAVED));
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        if (Lower(LANGUAGES[i]) == saved) return i;
    return -1;
}

// Serves both faces: the new state comes from the stored value, not from which face was pressed. A
// stored 0 becomes 1 and shows the on face; anything else becomes 0 and shows the off face.
void SettingScript::ClickSound() {
    const int setting = Store().GetInt(PrefsKeys::SOUND_SETTINGS) == 0 ? 1 : 0;
    Store().SetInt(PrefsKeys::SOUND_SETTINGS, setting);
    GameManager::soundEnabled = setting == 1;
    Show(soundOnButton, setting == 1);
    Show(soundOffButton, setting == 0);
}

void SettingScript::ClickMusic() {
    MusicPlayer::Ensure();
    engine::AudioSource* player = GameManager::instance ? GameManager::instance->audioSource.Get() : nullptr;
    // Read once, before the store is written. Everything below works from this old value, so the
    // new state is !wasOn throughout.
    const bool wasOn = Store().GetInt(PrefsKeys::MUSIC_SETTINGS) != 0;
    Store().SetInt(PrefsKeys::MUSIC_SETTINGS, wasOn ? 0 : 1);
    // The flag follows, so that a later scene does not start the tune again against the setting.
    GameManager::musicEnabled = !wasOn;
    // Turning off needs only the GameManager's audio source, which may be absent. Turning on goes
    // through the music player, and by then the store and the flag already say on.
    if (wasOn) {
        if (player) player->Stop();
    } else if (MusicPlayer* music = MusicPlayer::Ensure()) {
        music->Resume();  // at once, or as soon as the tune is made
    }
    Show(musicOnButton, !wasOn);
    Show(musicOffButton, wasOn);
}

void SettingScript::PrivacyPolicy() { LevelFlow::ShowPrivacyPolicy(); }

// Accepts 0 to 7 and ignores the rest, so no index without a language reaches the GameManager.
void SettingScript::ChooseLanguage(int index) {
    if (index < 0 || index >= LANGUAGE_COUNT) return;
    if (GameManager::instance) GameManager::instance->SetLanguageByIndex(index);
}

// ---- building the panel ----
namespace {
// A row of the body: a localised caption on the left, the content on the right of it.
engine::GameObject* Row(GameObject& body, const std::string& name, float top, float bottom) {
    // top and bottom are fractions of the body's height measured from below, so top is the larger:
    // 0.98 and 0.84 give a row 0.14 of the body high.
    GameObject* row = UiFactory::Element(name, body);
    UiFactory::Stretch(*row, {0, bottom}, {1, top});
    return row;
}

// right is the fraction of the row's width where the caption ends; the toggle rows pass 0.66 to
// leave room for the face centred at 0.84.
engine::TextLabel& Caption(GameObject& row, const std::string& key, float right) {
    engine::TextLabel& label = UiFactory::Label("Caption", row, UiFactory::Text(key), 60);
    label.SetAlignment(engine::TextAlign::Left);
    label.SetWrap(false);
    UiFactory::Stretch(label.gameObject(), {0.04f, 0.1f}, {right, 0.9f});
    LocalizedTextLabel::Attach(label, key);
    return label;
}

// Both faces of a toggle get this same place and size. As only one is active at a time, they look
// like a single button that changes its icon.
engine::Button& Face(GameObject& row, const std::string& name, const std::string& icon) {
    engine::Button& b = UiFactory::RoundButton(name, row, icon);
    UiFactory::Center(b.gameObject(), {0.84f, 0.5f}, {0, 0}, {150, 150});
    return b;
}

engine::Button& Pill(GameObject& body, const std::string& name, ButtonColor color, const std::string& key,
                     float centerY) {
    engine::Button& b = UiFactory::PillButton(name, body, color, "", UiFactory::Text(key));
    UiFactory::Center(b.gameObject(), {0.5f, centerY}, {0, 0}, {600, 150});
    // The key goes on the pill's inner label, found by its child name; if no child has that name,
    // the pill keeps the text it was made with.
    if (GameObject* label = b.gameObject().FindChild("Label"))
        LocalizedTextLabel::Attach(*label->GetComponent<engine::TextLabel>(), key);
    return b;
}
}  // namespace

GameObject* BuildSettingsPanel(GameObject& parent, std::function<void()> onBack) {
    GameObject* root = UiFactory::Element("SettingPanel", parent);
    root->SetActive(false);  // the script wakes when the panel is first shown, with its fields set
    engine::UiImage& panel = UiFactory::Panel("Panel", *root, {920, 1320});
    GameObject& box = panel.gameObject();
    LocalizedTextLabel::Attach(UiFactory::PanelTitle(box, UiFactory::Text("Settings")), "Settings");
    GameObject* body = UiFactory::PanelBody(box);
    auto& script = root->AddComponent<SettingScript>();

    GameObject* sound = Row(*body, "SoundRow", 0.98f, 0.84f);
    auto& captionSizes = body->AddComponent<engine::TextSizeGroup>();
    captionSizes.Add(Caption(*sound, "Sound", 0.66f));
    engine::Button& soundOn = Face(*sound, "SoundOn", "ui/icon-sound-on");
    engine::Button& soundOff = Face(*sound, "SoundOff", "ui/icon-sound-off");
    GameObject* music = Row(*body, "MusicRow", 0.82f, 0.68f);
    captionSizes.Add(Caption(*music, "Music", 0.66f));
    engine::Button& musicOn = Face(*music, "MusicOn", "ui/icon-music-on");
    engine::Button& musicOff = Face(*music, "MusicOff", "ui/icon-music-off");

    // The tallest row, 0.24 of the body, because the caption sits above the chooser instead of
    // beside a button.
    GameObject* language = Row(*body, "LanguageRow", 0.64f, 0.40f);
    engine::TextLabel& languageCaption = Caption(*language, "Language", 0.96f);
    captionSizes.Add(languageCaption);
    // Replaces the anchors Caption has just set, moving the text to the upper part of the row. The
    // chooser takes 0.02 to 0.52, leaving a gap of 0.04 below the caption.
    UiFactory::Stretch(languageCaption.gameObject(), {0.04f, 0.56f}, {0.96f, 1});
    GameObject* chooser = UiFactory::Element("LanguageButton", *language);
    UiFactory::Stretch(*chooser, {0.04f, 0.02f}, {0.96f, 0.52f});
    // The chooser's face and caption are made here so that they take the game's look: a dark,
    // gold-rimmed field with a chevron, like the game's other fields.
    auto& face = chooser->AddComponent<engine::UiImage>();
    face.sprite = engine::SpriteLibrary::Get("ui/field");
    face.SetSliced({40, 40, 40, 40});
    engine::TextLabel& shown = UiFactory::Label("Caption", *chooser, "", 56, UiFactory::TEXT_LIGHT, true);
    shown.SetWrap(false);
    UiFactory::Stretch(shown.gameObject(), {0.05f, 0.08f}, {0.85f, 0.92f});
    engine::UiImage& chevron = UiFactory::Image("Chevron", *chooser, "ui/icon-chevron");
    UiFactory::Stretch(chevron.gameObject(), {0.86f, 0.2f}, {0.96f, 0.8f});
    auto& dropdown = chooser->AddComponent<engine::Dropdown>();
    dropdown.captionText = &shown;
    // The options keep the order of NATIVE_NAMES, so the index passed to onValueChanged can go
    // straight to ChooseLanguage, and StoredLanguageIndex can be used to select an option.
    dropdown.options.assign(NATIVE_NAMES, NATIVE_NAMES + SettingScript::LANGUAGE_COUNT);
    dropdown.itemFontSize = 48;
    dropdown.itemHeight = 96;
    dropdown.blockerColor = UiFactory::BACKDROP;
    dropdown.listColor = engine::Color::Hex(0xffffff);
    dropdown.listSprite = engine::SpriteLibrary::Get("ui/list-frame");
    dropdown.listSlice = {40, 40, 40, 40};
    dropdown.listPadding = 16;
    dropdown.itemSpacing = 6;
    dropdown.itemSprite = engine::SpriteLibrary::Get("ui/list-item");
    dropdown.itemSlice = {30, 30, 30, 30};
    dropdown.itemColor = engine::Color::Hex(0x3a2f7a);
    dropdown.selectedItemColor = engine::Color::Hex(0x7a5cd6);
    dropdown.itemTextColor = UiFactory::TEXT_LIGHT;
    dropdown.screenMargin = 24;

    engine::Button& privacy = Pill(*body, "PrivacyPolicy", ButtonColor::Blue, "PrivacyPolicy", 0.26f);
    engine::Button& back = Pill(*body, "BackButton", ButtonColor::Green, "Back", 0.09f);
    auto& pillSizes = privacy.gameObject().AddComponent<engine::TextSizeGroup>();
    for (engine::Button* b : {&privacy, &back})
        if (GameObject* label = b->gameObject().FindChild("Label")) pillSizes.Add(*label->GetComponent<engine::TextLabel>());

    script.soundOnButton = &soundOn.gameObject();
    script.soundOffButton = &soundOff.gameObject();
    script.musicOnButton = &musicOn.gameObject();
    script.musicOffButton = &musicOff.gameObject();
    script.privacyPolicy = &privacy;
    script.backButton = &back;
    script.LanguageButton = &dropdown;
    // The handlers hold this reference instead of a raw pointer and test it on each call, so an
    // event that arrives once the script is gone does nothing.
    engine::Ref<SettingScript> self(&script);
    soundOn.onClick.Subscribe([self] { if (self) self->ClickSound(); });
    soundOff.onClick.Subscribe([self] { if (self) self->ClickSound(); });
    musicOn.onClick.Subscribe([self] { if (self) self->ClickMusic(); });
    musicOff.onClick.Subscribe([self] { if (self) self->ClickMusic(); });
    privacy.onClick.Subscribe([self] { if (self) self->PrivacyPolicy(); });
    // onBack is moved into the handler and must not be used after this line. An empty callback is
    // allowed and makes the button do nothing.
    back.onClick.Subscribe([cb = std::move(onBack)] { if (cb) cb(); });
    dropdown.onValueChanged.Subscribe([self](int index) { if (self) self->ChooseLanguage(index); });
    return root;
}

}  // namespace game
