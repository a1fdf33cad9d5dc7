#pragma once
// UiImage: an interface element that shows a sprite stretched over its rect, or a plain colour
// rectangle when it has no sprite. It can be partly filled (progress bars, timers).
#include <vector>

#include "engine/sprite/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class FillMethod {
    Horizontal,  // grows from the left edge
    Vertical,    // grows from the bottom edge
    Radial360,   // drawn as Horizontal: the renderer clips to axis-aligned rectangles only
};

/// Widths of a sprite's edges, in the sprite's own pixels, that keep their shape when the image is
/// stretched (nine-slice): the corners keep their size, the edges stretch along their length only and
/// the centre takes the rest. All 0 stretches the whole picture.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class UiImage : public Graphic {
  public:
    /// The picture; null draws a rectangle of `color`.
    SpriteRef sprite;
    /// Fits the sprite inside the rect at its own aspect ratio instead of stretching it (placed by the
    /// pivot).
    bool preserveAspect = false;
    /// How much of the image shows, [0, 1].
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Nine-slice borders; with any set, the image is drawn in nine parts (preserveAspect is then ignored
    /// and a partial fill draws the whole sliced image over the filled part, so a bar keeps its round ends).
    SliceBorder border;
    /// Canvas units per sprite pixel for the borders (2 draws the corners twice their natural size). When
    /// the rect is too small to hold them, all borders shrink by one factor, so corners keep their shape;
    /// a large scale thus makes the borders as big as the rect allows (a pill's round caps at any height).
    float borderScale = 1;

    /// Makes the image a nine-slice of its sprite with these borders at this scale.
    void SetSliced(SliceBorder slice, float scale = 1);

    /// Sets the rect to the sprite's natural size in pixels, taken as canvas units.
    void SetNativeSize();
    /// The part of the local rect that is drawn: after preserveAspect and before the fill.
    Rect DrawnRect(const Rect& rect) const;
    void Draw(Renderer& renderer, const UiDrawContext& context) override;

    /// One part of a nine-slice: where it goes in the local rect and which part of the sprite it shows,
    /// as fractions of the sprite (0..1, y up).
    struct SlicePart {
        Rect local;
        Rect source;
    };
    /// borderScale after the even shrink that lets the borders fit rect.
    float EffectiveBorderScale(const Rect& rect) const;
    /// The nine parts (fewer where a border is 0 or the centre has no room) for a local rect, borders at
    /// scale canvas units per sprite pixel (shrunk on an axis where rect cannot hold them).
    std::vector<SlicePart> SliceParts(const Rect& rect, float scale) const;

  private:
    void DrawSliced(Renderer& renderer, const UiDrawContext& context, const Rect& whole, const Rect& local,
                    Color tint);
};

}  // namespace engine
