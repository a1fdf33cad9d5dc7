#pragma once
// Where a world rectangle lands on screen, in the terms a Renderer draws in: an upright destination
// box, a clockwise turn about its centre and flips. Shear from non-uniform scale under a turned parent
// cannot be drawn this way and is dropped.
#include "engine/core/math.hpp"
#include "engine/core/transform2d.hpp"
#include "engine/render/camera_view.hpp"

namespace engine {

struct ScreenQuad {
    Rect dst;                  // screen pixels, top-left origin
    float angleClockwise = 0;  // degrees about the centre of dst
    bool flipX = false;
    bool flipY = false;

    /// Places a local rectangle of size (world units) whose pivot (fraction from its lower-left corner) sits
    /// at the local origin, flipped about the pivot as asked, through localToWorld and the camera view.
    static ScreenQuad Place(const Transform2D& localToWorld, const CameraView& view, Vector2 size,
                            Vector2 pivot, bool flipX, bool flipY);
    /// The axis-aligned world box of the same rectangle.
    static Rect WorldBounds(const Transform2D& localToWorld, Vector2 size, Vector2 pivot, bool flipX = false,
                            bool flipY = false);
};

}  // namespace engine
