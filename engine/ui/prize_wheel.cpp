/*
 * Builds a wheel as child objects and turns it over time. SetPieces rebuilds the face from an SVG
 * string plus one rotated holder per piece. Spin settles the winner and the end angle at once;
 * Update then only eases angle_ towards that end, raises ticks on the way and hands the winner to
 * the callback. angle_ counts clockwise degrees without wrapping, and ApplyAngle wraps and negates
 * it for the engine's rotation.
 */
#include "engine/ui/prize_wheel.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"

namespace engine {
namespace {

// Places an element over a part of its parent given as fractions (centre and size).
void Fraction(GameObject& g, Vector2 center, Vector2 size) {
    // The anchors carry the whole rect, so it scales with the parent: centre (0.5, 0.86) and size
    // (0.30, 0.09) give anchors 0.35..0.65 across and 0.815..0.905 up.
    RectTransform& rt = RectTransform::Of(g);
    rt.anchorMin = {center.x - size.x / 2, center.y - size.y / 2};
    rt.anchorMax = {center.x + size.x / 2, center.y + size.y / 2};
    rt.sizeDelta = {0, 0};
    rt.anchoredPosition = {0, 0};
}

// Clamping holds each channel to two hex digits, so seven characters and the terminator fill buf
// exactly. Alpha is dropped. A channel of 0.5 becomes 127.5, rounds to 128 and is written 80.
std::string Hex(Color c) {
    char buf[8];
    auto ch = [](float v) { return int(std::lround(Mathf::Clamp01(v) * 255)); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
    return buf;
}

// A point on a circle about the face centre, at a clockwise angle from the top (SVG y grows down).
Vector2 OnCircle(float radius, float clockwiseDegrees) {
    // Angle 0 gives the top, (500, 500 - radius); 90 degrees at radius 456 gives (956, 500), the
    // right edge.
    const float a = clockwiseDegrees * Mathf::Deg2Rad;
    return {500 + radius * std::sin(a), 500 - radius * std::cos(a)};
}

}  // namespace

void PrizeWheel::SetPieces(std::vector<WheelPiece> pieces) {
    // chosen_ and endAngle_ were worked out for the current list, so a new list in mid-spin would
    // make the wheel stop on a different piece from the one drawn.
    if (spinning_) return;
    pieces_ = std::move(pieces);
    Build();
}

std::string PrizeWheel::FaceSvg() const {
    const int n = int(pieces_.size());
    const float slice = SliceDegrees();
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\" viewBox=\"0 0 1000 1000\">";
    svg += "<circle cx=\"500\" cy=\"512\" r=\"496\" fill=\"#120b2e\" fill-opacity=\"0.55\"/>";
    svg += "<circle cx=\"500\" cy=\"500\" r=\"494\" fill=\"" + Hex(rimColor) + "\"/>";
    svg += "<circle cx=\"500\" cy=\"500\" r=\"470\" fill=\"#2a1f5a\"/>";
    char buf[256];
    for (int i = 0; i < n; ++i) {
        const Color c =
            sliceColors.empty() ? Color::Hex(0x6b3fd6) : sliceColors[size_t(i) % sliceColors.size()];
        const Vector2 a = OnCircle(456, slice * float(i));
        const Vector2 b = OnCircle(456, slice * float(i + 1));
        // From the centre out to a, clockwise along the arc to b, and back. With 4 pieces, slice 0
        // runs from (500, 44) to (956, 500).
        std::snprintf(buf, sizeof buf,
                      "<path d=\"M500 500L%.2f %.2fA456 456 0 %d 1 %.2f %.2fZ\" fill=\"%s\"/>", a.x, a.y,
                      slice > 180 ? 1 : 0, b.x, b.y, Hex(c).c_str());
        // A single piece spans 360 degrees, so its arc would start and end at one point and SVG
        // would draw nothing; a full circle stands in for it.
        svg +=
            n == 1 ? "<circle cx=\"500\" cy=\"500\" r=\"456\" fill=\"" + Hex(c) + "\"/>" : std::string(buf);
    }
    // A soft shine over the upper half and thin borders between the slices.
    svg +=
        "<path d=\"M44 500A456 456 0 0 1 956 500Q500 400 44 500Z\" fill=\"#ffffff\" fill-opacity=\"0.10\"/>";
    for (int i = 0; i < n && n > 1; ++i) {
        const Vector2 a = OnCircle(456, slice * float(i));
        std::snprintf(
            buf, sizeof buf,
            "<path d=\"M500 500L%.2f %.2f\" stroke=\"#fff4cf\" stroke-width=\"6\" stroke-opacity=\"0.8\"/>",
            a.x, a.y);
        svg += buf;
    }
    // Pegs on the rim, one at every border and one mid-slice.
    for (int i = 0; i < 2 * std::max(n, 1); ++i) {
        // Half a slice per step: 6 pieces give 12 pegs 30 degrees apart, even i on the borders and
        // odd i mid-slice.
        const Vector2 p = OnCircle(482, slice * 0.5f * float(i));
        std::snprintf(buf, sizeof buf,
                      "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"11\" fill=\"#fffbe8\" stroke=\"#a86508\" "
                      "stroke-width=\"4\"/>",
                      p.x, p.y);
        svg += buf;
    }
    svg += "</svg>";
    return svg;
}

void PrizeWheel::Build() {
    if (face_) DestroyImmediate(face_.Get());
    GameObject* face = GameObject::Create("Face", &gameObject());
    face_ = Ref<GameObject>(face);
    Fraction(*face, {0.5f, 0.5f}, {1, 1});
    auto& image = face->AddComponent<UiImage>();
    image.sprite = SpriteLibrary::FromSvg("prize-wheel-face", FaceSvg());
    image.preserveAspect = true;
    image.raycastTarget = false;

    const float slice = SliceDegrees();
    for (size_t i = 0; i < pieces_.size(); ++i) {
        GameObject* piece = GameObject::Create("Piece" + std::to_string(i), face);
        Fraction(*piece, {0.5f, 0.5f}, {1, 1});
        // The holder fills the face and turns about its centre, which swings the icon and label
        // near its top to the middle of slice i. With 6 pieces, piece 1 goes to 60 * 1.5 = 90
        // degrees clockwise, hence z = -90.
        piece->SetLocalEulerAngles({0, 0, -slice * (float(i) + 0.5f)});
        if (pieces_[i].icon) {
            GameObject* icon = GameObject::Create("Icon", piece);
            Fraction(*icon, {0.5f, 0.70f}, {0.16f, 0.16f});
            auto& pic = icon->AddComponent<UiImage>();
            pic.sprite = pieces_[i].icon;
            pic.preserveAspect = true;
            pic.raycastTarget = false;
        }
        GameObject* label = GameObject::Create("Label", piece);
        Fraction(*label, {0.5f, 0.86f}, {0.30f, 0.09f});
        auto& text = label->AddComponent<TextLabel>();
        text.SetText(pieces_[i].label);
        text.SetFontSize(labelFontSize);
        text.SetBold(true);
        text.SetWrap(false);
        text.color = labelColor;
        text.raycastTarget = false;
    }
    // The hub and the pointer stay still over the turning face.
    for (GameObject* old : {gameObject().FindChild("Hub"), gameObject().FindChild("Pointer")})
        if (old) DestroyImmediate(old);
    // Both old objects are gone by now, so a sprite set to null since the last build leaves no hub
    // or pointer behind.
    if (hubSprite) {
        GameObject* hub = GameObject::Create("Hub", &gameObject());
        Fraction(*hub, {0.5f, 0.5f}, {0.2f, 0.2f});
        auto& pic = hub->AddComponent<UiImage>();
        pic.sprite = hubSprite;
        pic.preserveAspect = true;
        pic.raycastTarget = false;
    }
    if (pointerSprite) {
        GameObject* pointer = GameObject::Create("Pointer", &gameObject());
        Fraction(*pointer, {0.5f, 0.97f}, {0.14f, 0.16f});
        auto& pic = pointer->AddComponent<UiImage>();
        pic.sprite = pointerSprite;
        pic.preserveAspect = true;
        pic.raycastTarget = false;
    }
    ApplyAngle();
}

int PrizeWheel::PickPiece() const {
    double total = 0;
    // Negative chances add nothing here and are skipped below. Chances 10, 0 and 30 total 40; a
    // random 0.5 rolls 20, which is not below 10 but is below 40, so piece 2 wins.
    for (const WheelPiece& p : pieces_) total += std::max(0.f, p.chance);
    // An empty list also totals 0, so Spin refuses it before changing any state.
    if (total <= 0) return -1;
    const double roll = double(Random::Range(0.f, 1.f)) * total;
    double sum = 0;
    int last = -1;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].chance <= 0) continue;
        sum += pieces_[i].chance;
        last = int(i);
        if (roll < sum) return int(i);
    }
    return last;  // a roll of exactly the total
}

bool PrizeWheel::Spin() {
    if (spinning_) return false;
    const int pick = PickPiece();
    if (pick < 0) return false;
    chosen_ = pick;
    const float slice = SliceDegrees();
    // Land somewhere inside the slice, clear of its borders, so the pointer never sits on a line.
    const float within = Random::Range(-0.35f, 0.35f) * slice;
    // With 4 pieces, pick 1 and within 0, pieceAngle is 135 and target 225. From angle_ 100, delta
    // is 125, and 5 full turns give endAngle_ 100 + 1800 + 125 = 2025, which is 225 again modulo
    // 360.
    const float pieceAngle = slice * (float(pick) + 0.5f) + within;
    float target = std::fmod(360.f - pieceAngle, 360.f);
    if (target < 0) target += 360.f;
    // angle_ may hold many turns, or be negative after SetAngle, so it is wrapped first; lifting
    // delta to 0 or more keeps the spin clockwise.
    float delta = std::fmod(target - std::fmod(angle_, 360.f), 360.f);
    if (delta < 0) delta += 360.f;
    startAngle_ = angle_;
    endAngle_ = angle_ + 360.f * float(std::max(0, fullTurns)) + delta;
    elapsed_ = 0;
    spinning_ = true;
    return true;
}

// Half the time covers 1 - 0.5^3 = 0.875 of the turn, so the wheel starts fast and settles slowly.
float PrizeWheel::EaseOut(float progress) {
    const float t = 1 - Mathf::Clamp01(progress);
    return 1 - t * t * t;
}

void PrizeWheel::SetAngle(float clockwiseDegrees) {
    // During a spin this lasts only until the next Update, which computes angle_ afresh from
    // startAngle_ and endAngle_.
    angle_ = clockwiseDegrees;
    ApplyAngle();
}

int PrizeWheel::PieceUnderPointer() const {
    if (pieces_.empty()) return -1;
    // A clockwise turn brings the face's point at minus that angle to the top: with 4 pieces and
    // angle_ 90, local is 270 and piece 3 is under the pointer.
    float local = std::fmod(360.f - std::fmod(angle_, 360.f), 360.f);
    if (local < 0) local += 360.f;
    const int i = int(local / SliceDegrees());
    // Rounding can leave local at 360, or the quotient at the piece count, one past the last
    // index.
    return std::min(i, int(pieces_.size()) - 1);
}

void PrizeWheel::ApplyAngle() {
    // Without a face only angle_ is kept, and the next Build applies it.
    if (face_) face_->SetLocalEulerAngles({0, 0, -std::fmod(angle_, 360.f)});
}

void PrizeWheel::Update() {
    if (!spinning_) return;
    elapsed_ += Time::deltaTime();
    // A spinSeconds of 0 or less finishes the spin in a single Update.
    const float progress = spinSeconds > 0 ? elapsed_ / spinSeconds : 1;
    const float slice = SliceDegrees();
    const int before = int(std::floor(angle_ / slice));
    // The last step takes endAngle_ itself, so rounding in the easing cannot shift where the wheel
    // lands.
    angle_ = progress >= 1 ? endAngle_ : startAngle_ + (endAngle_ - startAngle_) * EaseOut(progress);
    const int after = int(std::floor(angle_ / slice));
    const int n = int(pieces_.size());
    // A long frame may pass several borders and each gets its own tick: from 350 to 430 degrees
    // with 6 pieces, before is 5 and after is 7, so two are raised.
    for (int border = before + 1; border <= after; ++border) onTick.Raise(((border % n) + n) % n);
    ApplyAngle();
    if (progress < 1) return;
    // Cleared before the callback runs, so that Spin and SetPieces are accepted from inside it.
    spinning_ = false;
    if (chosen_ >= 0 && chosen_ < n && onSpinEnd_) {
        // Copy first: the callback may start the next spin and replace itself.
        const WheelPiece piece = pieces_[size_t(chosen_)];
        auto callback = onSpinEnd_;
        callback(piece);
    }
}

}  // namespace engine
