#pragma once
// LocalizedTextLabel: gives the TextLabel on its object the text of a key in the current language and
// refreshes it whenever the language changes. It also picks the font family of the language (Hindi,
// Bangla or the default one), switches the label to sizing itself to its box, and keeps a fallback text
// for keys the texts lack. Optional arguments fill {0}, {1}, ... of the text.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/event/event.hpp"

namespace engine {
class TextLabel;
class Localization;
}  // namespace engine

namespace game {

/// The font a label uses for the current language.
enum class LanguageFont { Default, Hindi, Bangla };

class LocalizedTextLabel : public engine::Component {
public:
    /// The key of the text in the language files.
    std::string key;
    /// Shown when no language has the key; taken from the label's text when left empty.
    std::string fallback;
    /// Values for {0}, {1}, ... of the text.
    std::vector<std::string> args;
    /// The font in use since the last refresh.
    LanguageFont font = LanguageFont::Default;

    /// Adds a localised text to label's object and shows it at once; the label's object owns it.
    static LocalizedTextLabel& Attach(engine::TextLabel& label, const std::string& key,
                                      std::vector<std::string> args = {});
    /// The font family a language name uses ("Hindi", "Bangla", anything else the default one).
    static LanguageFont FontFor(const std::string& language);

    /// Changes the arguments and refreshes.
    void SetArgs(std::vector<std::string> values);
    /// Sets the text from the current language (the localisation service calls this on every change).
    void UpdateTranslation();
    /// Picks the font of the current language for the label.
    void ChangeHindiBanglaLanguage(engine::TextLabel& label);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::EventToken token_{};
    engine::Localization* service_ = nullptr;  // the service subscribed to, not owned
    void Unsubscribe();
};

}  // namespace game
