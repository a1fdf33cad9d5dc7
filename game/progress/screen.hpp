#pragma once
// Screen: the base of the interface screens: an identifier, whether it wants a back button, and its
// show and hide transitions (a slide sideways or a fade), driven on its rectangle and its CanvasGroup.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/easing.hpp"

namespace engine {
class RectTransform;
class CanvasGroup;
}  // namespace engine

namespace game {

enum class AnimType { slide = 0, fade = 1 };

class Screen : public engine::Component {
public:
    std::string screenId = "main";
    bool showBackButton = true;
    float animationInSec = 0.3f;
    engine::Ease animationInEase = engine::Ease::OutQuad;
    float animationOutSec = 0.3f;
    engine::Ease animationOutEase = engine::Ease::InQuad;
    AnimType animType = AnimType::slide;
    /// The screen's group (alpha, interactable, blocks the pointer); null before Initialize.
    engine::CanvasGroup* group() const;
    /// Screen width x 2 + 10 and screen height, pixels: the slide's distance.
    engine::Vector2 screenSize{};

    /// Finds the screen's rectangle and group (adding the group when missing) and measures the screen.
    virtual void Initialize();
    /// The show transition, then OnShowing.
    virtual void show(bool immediate);
    /// The hide transition (off to the left when back, else to the right), then OnHiding.
    virtual void hide(bool back, bool immediate);
    virtual void OnShowing() {}
    virtual void OnHiding() {}
    /// Opaque, interactable and catching the pointer, or none of these.
    void setActive(bool state);

    void Awake() override;

private:
    void SetX(float x);
    float X() const;
};

}  // namespace game
