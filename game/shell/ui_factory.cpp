#include "game/shell/ui_factory.hpp"

#include <algorithm>

#include "engine/i18n/localization.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/shell/button_click_script.hpp"

namespace game {
using namespace engine;

GameObject* UiFactory::Element(const std::string& name, GameObject& parent) {
    GameObject* g = GameObject::Create(name, &parent);
    RectTransform::Of(*g).StretchToParent();
    return g;
}

void UiFactory::Place(GameObject& element, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform::Of(element).Place(anchor, position, size);
}

void UiFactory::Center(GameObject& element, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rt = RectTransform::Of(element);
    rt.Place(anchor, position, size);
    rt.pivot = {0.5f, 0.5f};
}

void UiFactory::Stretch(GameObject& element, Vector2 anchorMin, Vector2 anchorMax, float left, float bottom,
                        float right, float top) {
    // The margins are offsets from the anchor box, whichever box that is.
    RectTransform& rt = RectTransform::Of(element);
    rt.StretchToParent(left, bottom, right, top);
    rt.SetAnchors(anchorMin, anchorMax);
}

UiImage& UiFactory::Image(const std::string& name, GameObject& parent, const std::string& sprite) {
    GameObject* g = Element(name, parent);
    auto& image = g->AddComponent<UiImage>();
    image.sprite = SpriteLibrary::Get(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

UiImage& UiFactory::Backdrop(GameObject& parent, Color color) {
    GameObject* g = Element("Backdrop", parent);
    auto& image = g->AddComponent<UiImage>();
    image.color = color;
    image.raycastTarget = true;
    return image;
}

UiImage& UiFactory::Panel(const std::string& name, GameObject& parent, Vector2 size) {
    UiImage& image = Image(name, parent, "ui/panel");
    image.preserveAspect = false;
    image.raycastTarget = true;  // a press on the panel's body must not reach what is behind it
    // The rim, the header band and the body field's round corners keep their size at any panel shape.
    image.SetSliced({PANEL_SLICE, PANEL_SLICE, PANEL_SLICE, PANEL_HEADER_SLICE});
    Place(image.gameObject(), {0.5f, 0.5f}, {0, 0}, size);
    return image;
}

// Where the parts of ui/panel (900 x 1100) sit, in its pixels (drawn one canvas unit each by the slices):
// header band 10..200 from the top, inner body field 50 in from the sides, 240 from the top and 60 from
// the bottom.
TextLabel& UiFactory::PanelTitle(GameObject& panel, const std::string& text) {
    TextLabel& title = Label("Title", panel, text, 72, TEXT_LIGHT, true);
    Stretch(title.gameObject(), {0, 1}, {1, 1}, 70, -185, 70, 20);
    return title;
}

GameObject* UiFactory::PanelBody(GameObject& panel) {
    GameObject* body = Element("Body", panel);
    Stretch(*body, {0, 0}, {1, 1}, 50, 60, 50, 240);
    return body;
}

TextLabel& UiFactory::Label(const std::string& name, GameObject& parent, const std::string& text, int fontSize,
                            Color color, bool bold) {
    GameObject* g = Element(name, parent);
    auto& label = g->AddComponent<TextLabel>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetBold(bold);
    label.SetAutoSize(true, std::max(12, fontSize / 3), fontSize);
    label.color = color;
    label.raycastTarget = false;
    return label;
}

namespace {
const char* PillSprite(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green: return "ui/button-green";
        case ButtonColor::Blue: return "ui/button-blue";
        case ButtonColor::Red: return "ui/button-red";
        case ButtonColor::Yellow: return "ui/button-yellow";
    }
    return "ui/button-green";
}

Button& MakeButton(GameObject& g) {
    auto& button = g.AddComponent<Button>();
    g.AddComponent<ButtonClickScript>();
    return button;
}
}  // namespace

Button& UiFactory::PillButton(const std::string& name, GameObject& parent, ButtonColor color,
                              const std::string& icon, const std::string& text) {
    UiImage& face = Image(name, parent, PillSprite(color));
    face.preserveAspect = false;
    face.raycastTarget = true;
    // Round caps as tall as the button whatever its width; only the straight middle stretches.
    face.SetSliced({70, 70, 70, 70}, 100);
    GameObject& g = face.gameObject();
    Place(g, {0.5f, 0.5f}, {0, 0}, {400, 140});
    // The face is the top 128 of 140 px: content sits a little above the centre, clear of the edge.
    float textLeft = 0.08f;
    if (!icon.empty()) {
        UiImage& glyph = Image("Icon", g, icon);
        Stretch(glyph.gameObject(), {0.06f, 0.2f}, {0.26f, 0.92f});
        textLeft = 0.27f;
    }
    // Dark ink: light text on the bright candy colours does not reach a readable contrast.
    TextLabel& label = Label("Label", g, text, 58, PILL_TEXT, true);
    label.SetWrap(false);  // one line on a pill: smaller rather than stacked
    Stretch(label.gameObject(), {textLeft, 0.2f}, {0.93f, 0.92f});
    return MakeButton(g);
}

Button& UiFactory::RoundButton(const std::string& name, GameObject& parent, const std::string& icon) {
    UiImage& face = Image(name, parent, "ui/button-round");
    face.preserveAspect = false;
    face.raycastTarget = true;
    GameObject& g = face.gameObject();
    Place(g, {0.5f, 0.5f}, {0, 0}, {140, 140});
    UiImage& glyph = Image("Icon", g, icon);
    Stretch(glyph.gameObject(), {0.17f, 0.2f}, {0.83f, 0.86f});
    return MakeButton(g);
}

std::string UiFactory::Text(const std::string& key) { return Localization::Instance().GetText(key); }

std::string UiFactory::PluralText(const std::string& key, long long n) {
    return Localization::Instance().GetPluralText(key, n);
}

std::string UiFactory::Format(std::string pattern, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + args[i].size()))
            pattern.replace(at, mark.size(), args[i]);
    }
    return pattern;
}

GameObject* UiFactory::OpenOnCanvas(const Template& tmpl) {
    GameObject* canvas = GameObject::Find("Canvas");
    if (!canvas || !tmpl) return nullptr;
    GameObject* popUp = Instantiate(tmpl, canvas);
    if (popUp) {
        popUp->SetAsLastSibling();
        popUp->SetActive(true);
    }
    return popUp;
}

}  // namespace game
