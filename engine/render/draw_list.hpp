#pragma once
// DrawList: one frame's drawing calls, kept as data. A window renderer records a frame into one, compares
// it with the frame on screen and draws and presents it only when it differs, so a still scene costs no
// drawing at all. Texture ids are never reused by a renderer, so a changed picture always has a new id.
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

class DrawList {
  public:
    enum class Kind { Clear, Texture, Fill, Clip, NoClip };
    struct Command {
        Kind kind = Kind::Clear;
        TextureId texture = 0;
        Rect rect;      // the destination, the filled rectangle or the clip
        bool hasSrc = false;
        Rect src;       // part of the texture, when hasSrc
        float angleClockwise = 0;
        bool flipX = false;
        bool flipY = false;
        Color color{};  // the tint, the fill or the clear colour
        bool operator==(const Command&) const = default;
    };

    void AddClear(Color color);
    void AddTexture(TextureId id, const DrawParams& params);
    void AddFill(Rect dst, Color color, float angleClockwise);
    void AddClip(const Rect* screen);

    const std::vector<Command>& commands() const { return commands_; }
    void Reset() { commands_.clear(); }
    bool Empty() const { return commands_.empty(); }
    size_t Size() const { return commands_.size(); }
    /// Whether target would show the same picture for both lists (the same calls with the same values).
    bool operator==(const DrawList& other) const { return commands_ == other.commands_; }
    void Swap(DrawList& other) noexcept { commands_.swap(other.commands_); }

  private:
    std::vector<Command> commands_;
};

}  // namespace engine
