#pragma once
// SettingScript: the settings panel: sound and music toggles (each two faces, exactly one shown), the
// language chooser, the privacy-policy button and the back button. The settings are stored in the
// store ("SoundSettings", "MusicSettings", "LanguageSaved") and mirrored in the controller's flags.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"

namespace engine {
class Dropdown;
}

namespace game {

class SettingScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> musicOnButton, musicOffButton;
    engine::Ref<engine::GameObject> soundOnButton, soundOffButton;
    engine::Ref<engine::Button> privacyPolicy;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Dropdown> LanguageButton;

    /// The stored language names, in the chooser's order.
    static const char* const* LanguageNames();
    static constexpr int LANGUAGE_COUNT = 8;

    void ClickSound();
    void ClickMusic();
    void PrivacyPolicy();
    /// The chooser's change: stores the language of that index and switches every label to it.
    void ChooseLanguage(int index);
    /// The index of the stored language among the options (letter case ignored), or -1.
    int StoredLanguageIndex() const;

    void Awake() override;
    void Start() override;

private:
    void ShowFaces();
};

/// Builds a settings panel (hidden) under parent, centred; onBack runs when the back button is pressed.
/// Returns the panel's object, owned by the scene tree.
engine::GameObject* BuildSettingsPanel(engine::GameObject& parent, std::function<void()> onBack);

}  // namespace game
