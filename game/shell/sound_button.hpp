#pragma once
// SoundButton: a stand-alone sound toggle that shows an enabled or a disabled picture. It keeps the
// sound setting under `soundSetting` and the controller's sound flag in step.
#include <string>

#include "engine/core/component.hpp"
#include "engine/sprite/sprite.hpp"

namespace game {

class SoundButton : public engine::Component {
public:
    engine::SpriteRef soundButtonEnabled, soundButtonDisabled;
    /// The stored key of the setting.
    std::string soundSetting = "SoundSettings";

    /// Flips the sound flag, stores it and shows its picture.
    void ToggleSoundButton();
    /// Shows the picture of the current sound flag on the UiImage of this object.
    void LoadSoundButtonImage();

    /// A missing setting is stored as on; the picture stays as the scene made it until the first toggle.
    void Start() override;
};

}  // namespace game
