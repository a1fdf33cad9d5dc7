/*
 * Keeps a sound flag, its stored setting and a picture together: a toggle flips the GameManager
 * flag first, then stores it as 1 or 0 and picks the sprite from it.
 */
#include "game/shell/sound_button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"

namespace game {

void SoundButton::Start() {
    engine::PrefsStore& s = engine::PrefsStore::Instance();
    // Tests for the key, not its value, so a stored 0 stays off.
    if (!s.HasKey(soundSetting)) {
        s.SetInt(soundSetting, 1);
        GameManager::soundEnabled = true;
    }
}

void SoundButton::ToggleSoundButton() {
    GameManager::soundEnabled = !GameManager::soundEnabled;
    engine::PrefsStore::Instance().SetInt(soundSetting, GameManager::soundEnabled ? 1 : 0);
    LoadSoundButtonImage();
}

void SoundButton::LoadSoundButtonImage() {
    if (auto* image = gameObject().GetComponent<engine::UiImage>())
        image->sprite = GameManager::soundEnabled ? soundButtonEnabled : soundButtonDisabled;
}

}  // namespace game
