#pragma once
// What one camera sees on one screen: the map between world units (y up) and screen pixels (top-left
// origin, y down). A value; cheap to copy.
#include "engine/core/math.hpp"

namespace engine {

struct CameraView {
    Vector2 center;           // world point at the middle of the screen
    float halfWidth = 0;      // world units
    float halfHeight = 0;     // world units
    float pixelsPerUnit = 1;  // screen pixels per world unit
    float screenWidth = 0;    // pixels
    float screenHeight = 0;   // pixels

    /// The view of an orthographic camera at center showing 2 * orthographicSize world units of height.
    static CameraView Make(Vector2 center, float orthographicSize, float screenWidth, float screenHeight) {
        CameraView v;
        v.center = center;
        v.screenWidth = screenWidth;
        v.screenHeight = screenHeight;
        v.halfHeight = orthographicSize > 0 ? orthographicSize : 1e-6f;
        v.pixelsPerUnit = screenHeight > 0 ? screenHeight / (2 * v.halfHeight) : 1;
        v.halfWidth = screenWidth / (2 * v.pixelsPerUnit);
        return v;
    }
    /// World point to screen pixels.
    Vector2 WorldToScreen(Vector2 w) const {
        return {(w.x - center.x) * pixelsPerUnit + screenWidth / 2,
                screenHeight / 2 - (w.y - center.y) * pixelsPerUnit};
    }
    /// Screen pixels to a world point.
    Vector2 ScreenToWorld(Vector2 s) const {
        return {center.x + (s.x - screenWidth / 2) / pixelsPerUnit,
                center.y + (screenHeight / 2 - s.y) / pixelsPerUnit};
    }
    /// The world rectangle on screen (x, y is its lower-left corner).
    Rect WorldRect() const {
        return {center.x - halfWidth, center.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
    }
};

}  // namespace engine
