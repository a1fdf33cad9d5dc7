/*
 * Walks each active canvas's object tree depth first, drawing an object's own graphics before its
 * children so that children and later siblings land on top. Group state, node geometry and clip
 * box are handed down as arguments, so one subtree cannot alter what its siblings receive. The
 * renderer's clip is set along the way instead, so a masked object has to put the outer box back
 * once its children are drawn.
 */
#include "engine/ui/ui_renderer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"

namespace engine {
namespace {

// clip: the screen box drawing is limited to (from the masks above), or null.
void DrawTree(Renderer& renderer, const GameObject& object, const UiNode& node, CanvasGroup::State state,
              const UiDrawContext& base, bool isCanvasRoot, const Rect* clip) {
    if (!object.activeInHierarchy()) return;
    // A canvas further down draws in its own turn.
    if (!isCanvasRoot && object.GetComponent<Canvas>()) return;
    state = CanvasGroup::Apply(object, state);
    if (state.alpha <= 0) return;
    const Rect* outer = clip;
    Rect masked;
    const RectMask* mask = object.GetComponent<RectMask>();
    if (mask && mask->enabled()) {
        masked = RectMask::ScreenRect(node, base.canvasToScreen);
        if (clip) masked = RectMask::Intersect(masked, *clip);
        // Returning here needs no clip restore, because the renderer has not been given this box
        // yet.
        if (masked.width <= 0 || masked.height <= 0) return;  // nothing of it can show
        renderer.SetClip(&masked);
        clip = &masked;
    } else {
        // A disabled mask counts as none, so the restore at the end is skipped too.
        mask = nullptr;
    }
    const Button* button = object.GetComponent<Button>();
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->enabled()) continue;
        UiDrawContext context = base;
        context.localToCanvas = node.localToCanvas;
        context.rect = node.rect;
        context.tint = Color{1, 1, 1, state.alpha};
        // Only images take the button's state colour; other graphics on the same object keep the
        // plain group alpha.
        if (button && button->enabled() && dynamic_cast<UiImage*>(graphic))
            context.tint = MultiplyColors(context.tint, button->StateColor(state.interactable));
        graphic->Draw(renderer, context);
    }
    for (const auto& child : object.children())
        DrawTree(renderer, *child, RectTransform::ChildNode(*child, node), state, base, false, clip);
    // The box set above is a local of this call, so the renderer must stop using it before
    // returning.
    if (mask) renderer.SetClip(outer);
}

}  // namespace

void UiRenderer::Draw(Renderer& renderer) {
    for (Canvas* canvas : Canvas::ActiveInDrawOrder()) {
        const GameObject& root = canvas->gameObject();
        // Starts from the parent's groups because DrawTree applies the root's own group itself;
        // starting at the root would count it twice.
        const CanvasGroup::State above =
            root.parent() ? CanvasGroup::At(*root.parent()) : CanvasGroup::State{};
        UiDrawContext base;
        base.canvasToScreen = canvas->CanvasToScreen();
        base.scaleFactor = canvas->ScaleFactor();
        DrawTree(renderer, root, RectTransform::ChildNode(root, UiNode{}), above, base, true, nullptr);
    }
}

}  // namespace engine
