/*
 * Keeps a label's text in step with the current language. Enabling subscribes to the language
 * service and refreshes; disabling or destroying unsubscribes. Attach, SetArgs and language
 * changes all end in UpdateTranslation, which sets sizing, font and text.
 */
#include "game/shell/localized_text_label.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/i18n/localization.hpp"
#include "engine/ui/text_label.hpp"
#include "game/core/game_manager.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {

LocalizedTextLabel& LocalizedTextLabel::Attach(engine::TextLabel& label, const std::string& key,
                                               std::vector<std::string> args) {
    auto& loc = label.gameObject().AddComponent<LocalizedTextLabel>();
    loc.key = key;
    loc.args = std::move(args);
    // Any refresh made before this point had no key to look up, so the text is set again now.
    loc.UpdateTranslation();
    return loc;
}

LanguageFont LocalizedTextLabel::FontFor(const std::string& language) {
    std::string lower = language;
    // The unsigned char parameter matters: tolower is undefined for negative char values. "HINDI"
    // and "Hindi" both match.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "hindi") return LanguageFont::Hindi;
    if (lower == "bangla") return LanguageFont::Bangla;
    return LanguageFont::Default;
}

void LocalizedTextLabel::Awake() {
    if (fallback.empty())
        if (auto* label = gameObject().GetComponent<engine::TextLabel>()) fallback = label->text();
}

void LocalizedTextLabel::OnEnable() {
    // A null service_ means not subscribed, which prevents a second subscription.
    if (!service_) {
        service_ = &engine::Localization::Instance();
        token_ = service_->LanguageChanged.Subscribe([this] { UpdateTranslation(); });
    }
    // A hidden label missed the changes made meanwhile.
    UpdateTranslation();
}

void LocalizedTextLabel::OnDisable() { Unsubscribe(); }
void LocalizedTextLabel::OnDestroy() { Unsubscribe(); }

void LocalizedTextLabel::Unsubscribe() {
    // The pointer is compared before it is used, so a service that is no longer the current
    // instance is not touched.
    if (service_ && service_ == &engine::Localization::Instance()) service_->LanguageChanged.Unsubscribe(token_);
    service_ = nullptr;
}

void LocalizedTextLabel::SetArgs(std::vector<std::string> values) {
    args = std::move(values);
    UpdateTranslation();
}

void LocalizedTextLabel::UpdateTranslation() {
    auto* label = gameObject().GetComponent<engine::TextLabel>();
    if (!label) return;
    // The smallest size is a third of the font size but at least 12: 60 gives 20, while 30 gives
    // 12 instead of 10.
    if (!label->autoSize()) label->SetAutoSize(true, std::max(12, label->fontSize() / 3), label->fontSize());
    ChangeHindiBanglaLanguage(*label);
    // An empty key skips the lookup and shows the fallback.
    std::optional<std::string> text = key.empty() ? std::nullopt : engine::Localization::Instance().FindText(key);
    label->SetText(UiFactory::Format(text ? *text : fallback, args));
}

void LocalizedTextLabel::ChangeHindiBanglaLanguage(engine::TextLabel& label) {
    // Without a game controller the font choice stays as it was.
    if (!GameManager::instance) return;
    const LanguageFont next = FontFor(engine::Localization::Instance().CurrentLanguage());
    if (next != font) {
        font = next;
        label.SetDirty();  // the other family measures differently
    }
}

}  // namespace game
