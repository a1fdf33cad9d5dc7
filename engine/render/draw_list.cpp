/*
 * Each Add method turns one drawing call into a Command and appends it, so the vector keeps the
 * calls in the order they were made. Fields a call doesn't use stay at their defaults, so the
 * member-by-member comparison of two lists isn't upset by them.
 */
#include "engine/render/draw_list.hpp"

namespace engine {

void DrawList::AddClear(Color color) {
    Command c;
    c.kind = Kind::Clear;
    c.color = color;
    commands_.push_back(c);
}

void DrawList::AddTexture(TextureId id, const DrawParams& params) {
    Command c;
    c.kind = Kind::Texture;
    c.texture = id;
    c.rect = params.dst;
    // The source rectangle is copied, as the pointer need only be valid during this call.
    c.hasSrc = params.src != nullptr;
    if (params.src) c.src = *params.src;
    c.angleClockwise = params.angleClockwise;
    c.flipX = params.flipX;
    c.flipY = params.flipY;
    c.color = params.tint;
    commands_.push_back(c);
}

void DrawList::AddFill(Rect dst, Color color, float angleClockwise) {
    Command c;
    c.kind = Kind::Fill;
    c.rect = dst;
    c.color = color;
    c.angleClockwise = angleClockwise;
    commands_.push_back(c);
}

void DrawList::AddClip(const Rect* screen) {
    Command c;
    c.kind = screen ? Kind::Clip : Kind::NoClip;
    if (screen) c.rect = *screen;
    commands_.push_back(c);
}

}  // namespace engine
