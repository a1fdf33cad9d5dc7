/*
 * Subscribes PlayClick to the Button on the same object and keeps the token so that OnDestroy can
 * remove it. The sound setting is read at each click, so a change takes effect without subscribing
 * again.
 */
#include "game/shell/button_click_script.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/shell/sound_manager.hpp"

namespace game {

void ButtonClickScript::Awake() { Attach(); }

void ButtonClickScript::Attach() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("ButtonClickScript on '" + gameObject().name() + "' has no Button to listen to");
        return;
    }
    // The lambda holds a bare this, so OnDestroy has to unsubscribe it before the component goes
    // away.
    token_ = button->onClick.Subscribe([this] { PlayClick(); });
}

void ButtonClickScript::OnDestroy() {
    if (auto* button = gameObject().GetComponent<engine::Button>(); button && token_) button->onClick.Unsubscribe(token_);
    token_ = 0;
}

void ButtonClickScript::PlayClick() {
    // The sound counts as on only when 1 is stored; a missing key reads as 0 and stays silent.
    if (!engine::PrefsStore::Exists() || engine::PrefsStore::Instance().GetInt(PrefsKeys::SOUND_SETTINGS, 0) != 1)
        return;
    SoundManager* sound = SoundManager::instance;
    if (!sound) return;
    if (engine::AudioSource* click = sound->buttonClickSound.Get()) sound->PlaySound(*click);
}

}  // namespace game
