#pragma once
// UiFactory: the few building blocks every dialog and bar of the game is made of (dimmed backdrops,
// panels, pictures, labels that shrink to fit, pill and round buttons with the click sound), so that
// all screens share one look. Every call creates an object under parent and returns its component;
// the scene tree owns the object, so keep a Ref rather than the pointer across frames.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

/// The colours of the game's pill buttons (one sprite each).
enum class ButtonColor { Green, Blue, Red, Yellow };

class UiFactory {
public:
    // The palette: light text on the dark panels, gold for what matters.
    static constexpr engine::Color TEXT_LIGHT = engine::Color::Hex(0xf4f0ff);
    static constexpr engine::Color TEXT_MIST = engine::Color::Hex(0xc9c1f2);
    static constexpr engine::Color TEXT_GOLD = engine::Color::Hex(0xffd66b);
    static constexpr engine::Color TEXT_DARK = engine::Color::Hex(0x2a1f5a);
    /// The ink of pill-button labels: at least 3:1 against every pill colour.
    static constexpr engine::Color PILL_TEXT = engine::Color::Hex(0x241a4d);
    static constexpr engine::Color BACKDROP = engine::Color::Hex(0x0b0820, 0.72f);
    /// Nine-slice borders of the panel picture, in its pixels: the rim and corners, and the header band
    /// with the top of the body field.
    static constexpr float PANEL_SLICE = 100;
    static constexpr float PANEL_HEADER_SLICE = 280;

    /// An empty interface element named name under parent; fills the parent until placed.
    static engine::GameObject* Element(const std::string& name, engine::GameObject& parent);
    /// Anchors and pivot at one point of the parent (0..1 each), offset by position, fixed size (canvas units).
    static void Place(engine::GameObject& element, engine::Vector2 anchor, engine::Vector2 position,
                      engine::Vector2 size);
    /// Centres the element on a point of the parent (0..1 each), offset by position, fixed size.
    static void Center(engine::GameObject& element, engine::Vector2 anchor, engine::Vector2 position,
                       engine::Vector2 size);
    /// Stretches between two anchors of the parent, inset by margins (left, bottom, right, top).
    static void Stretch(engine::GameObject& element, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                        float left = 0, float bottom = 0, float right = 0, float top = 0);

    /// A picture of the sprite "sprite" (a name under assets/sprites); kept at its aspect ratio.
    static engine::UiImage& Image(const std::string& name, engine::GameObject& parent, const std::string& sprite);
    /// A plain colour rectangle over the whole parent that catches the pointer, so that nothing below a
    /// dialog reacts.
    static engine::UiImage& Backdrop(engine::GameObject& parent, engine::Color color = BACKDROP);
    /// The dialog panel picture (header band on top, dark body), centred in the parent at size.
    static engine::UiImage& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size);
    /// The title of a panel made by Panel, in its header band.
    static engine::TextLabel& PanelTitle(engine::GameObject& panel, const std::string& text);
    /// An empty element over the panel's inner body field (below the header band, inside the rim).
    static engine::GameObject* PanelBody(engine::GameObject& panel);
    /// A label that sets its text smaller (down to a third of fontSize) rather than overflow its rect.
    static engine::TextLabel& Label(const std::string& name, engine::GameObject& parent, const std::string& text,
                                    int fontSize, engine::Color color = TEXT_LIGHT, bool bold = false);
    /// A pill button (400 x 140 picture) with an optional icon on its left and a label; plays the click
    /// sound. Place it afterwards; its label is the child "Label".
    static engine::Button& PillButton(const std::string& name, engine::GameObject& parent, ButtonColor color,
                                      const std::string& icon, const std::string& text);
    /// A round violet button (140 x 140 picture) with an icon; plays the click sound.
    static engine::Button& RoundButton(const std::string& name, engine::GameObject& parent, const std::string& icon);

    /// The text of key in the current language (English, then the key itself, when missing).
    static std::string Text(const std::string& key);
    /// The text of key for a count n (its singular form where the language takes n as singular).
    static std::string PluralText(const std::string& key, long long n);
    /// Replaces {0}, {1}, ... in pattern with args in order.
    static std::string Format(std::string pattern, const std::vector<std::string>& args);
    /// Creates a copy of tmpl as the last child of the scene object "Canvas" (drawn on top); null when the
    /// scene has no canvas or the template is empty.
    static engine::GameObject* OpenOnCanvas(const engine::Template& tmpl);
};

}  // namespace game
