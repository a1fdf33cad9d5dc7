#pragma once
// PrizeWheel: a round wheel of prize pieces under a fixed pointer at the top. The wheel is drawn from
// its data: one coloured slice per piece with the piece's icon and label on it. Spin picks a piece at
// random, weighted by the pieces' chances, from the engine's seeded random source, and turns the wheel
// several times round with an ease-out until that piece stands under the pointer. onTick is raised for
// every piece border that passes the pointer; the end-of-spin callback receives the chosen piece.
//
// Angles here are clockwise degrees from the top. Piece i covers [i * slice, (i + 1) * slice) of the
// wheel; the wheel's own turn is `Angle()`.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/event/event.hpp"
#include "engine/sprite/sprite.hpp"

namespace engine {

class GameObject;

/// One piece of the wheel.
struct WheelPiece {
    int index = 0;      // the caller's number for the prize
    std::string label;  // shown on the slice
    int amount = 0;     // how much of the prize
    float chance = 0;   // in percent; the weights need not add up to 100
    SpriteRef icon;     // shown on the slice; may be null
};

class PrizeWheel : public Component {
  public:
    /// Colours the slices take in turn.
    std::vector<Color> sliceColors{Color::Hex(0x6b3fd6), Color::Hex(0x2f8de0), Color::Hex(0xe0457b),
                                   Color::Hex(0x25b07a), Color::Hex(0xf0a02a), Color::Hex(0x8c4fe8)};
    Color rimColor = Color::Hex(0xffd66b);
    Color labelColor{1, 1, 1, 1};
    /// Font size of the slice labels, in canvas units.
    int labelFontSize = 40;
    /// Seconds a spin lasts.
    float spinSeconds = 4.5f;
    /// Whole turns a spin makes before it settles.
    int fullTurns = 5;
    /// Pictures for the pointer at the top and the hub in the middle; either may be null.
    SpriteRef pointerSprite;
    SpriteRef hubSprite;

    /// Raised with the piece index (position in the list) of each border that passes the pointer.
    Event<int> onTick;

    /// Sets the pieces and rebuilds the wheel's slices, icons and labels. Refused while spinning.
    void SetPieces(std::vector<WheelPiece> pieces);
    const std::vector<WheelPiece>& Pieces() const { return pieces_; }
    /// Replaces the end-of-spin callback (one slot; null clears it).
    void SetSpinEndCallback(std::function<void(const WheelPiece&)> callback) {
        onSpinEnd_ = std::move(callback);
    }
    /// Starts a spin; false (and nothing happens) while a spin runs or when no piece has a chance.
    bool Spin();
    /// Draws a piece position with probability proportional to its chance; -1 when none has one.
    int PickPiece() const;
    bool IsSpinning() const { return spinning_; }
    /// The piece chosen by the running or last spin (position in the list), -1 before any.
    int ChosenPiece() const { return chosen_; }
    /// The wheel's turn, clockwise degrees (grows through a spin; not wrapped).
    float Angle() const { return angle_; }
    /// Turns the wheel without a spin (no ticks).
    void SetAngle(float clockwiseDegrees);
    /// The piece position under the pointer at the wheel's current turn; -1 without pieces.
    int PieceUnderPointer() const;
    /// Degrees of one slice.
    float SliceDegrees() const { return pieces_.empty() ? 360.f : 360.f / float(pieces_.size()); }
    /// The share of its turn a spin has made at progress 0..1 of its time (cubic ease-out).
    static float EaseOut(float progress);
    /// The object that turns (slices, icons and labels); null before the first SetPieces.
    GameObject* Face() const { return face_.Get(); }

    void Update() override;

  private:
    void Build();
    void ApplyAngle();
    std::string FaceSvg() const;

    std::vector<WheelPiece> pieces_;
    std::function<void(const WheelPiece&)> onSpinEnd_;
    Ref<GameObject> face_;
    bool spinning_ = false;
    int chosen_ = -1;
    float angle_ = 0, startAngle_ = 0, endAngle_ = 0, elapsed_ = 0;
};

}  // namespace engine
