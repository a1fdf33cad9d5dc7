#include "engine/ui/text_label.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/render/raster_budget.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {
// Labels that hold a picture, so that the pictures can be dropped before their renderer goes.
std::vector<TextLabel*>& LabelsWithTextures() {
    static std::vector<TextLabel*> labels;
    return labels;
}
// Measurements come back as floats; a hair over the box is float rounding, not overflow.
constexpr float FIT_SLACK = 0.01f;
}  // namespace

TextLabel::TextLabel() {
    raycastTarget = false;
}

TextLabel::~TextLabel() {
    ReleaseTexture();
}

void TextLabel::OnDestroy() {
    ReleaseTexture();
}

void TextLabel::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkChanged();
}

void TextLabel::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    MarkChanged();
}

void TextLabel::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    MarkChanged();
}

void TextLabel::SetAlignment(TextAlign horizontal, VerticalAlign vertical) {
    align_ = horizontal;
    valign_ = vertical;
}

void TextLabel::SetWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    MarkChanged();
}

void TextLabel::SetAutoSize(bool on, int minSize, int maxSize) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    if (on == autoSize_ && minSize == minSize_ && maxSize == maxSize_) return;
    autoSize_ = on;
    minSize_ = minSize;
    maxSize_ = maxSize;
    MarkChanged();
}

void TextLabel::SetSizeCap(int cap) {
    cap = std::max(0, cap);
    if (cap == sizeCap_) return;
    sizeCap_ = cap;
    MarkChanged();
}

int TextLabel::LargestFittingSize(int top) {
    top = std::max(1, top);
    if (text_.empty()) return top;
    const Rect rect = rectTransform().Rect();
    TextEngine& engine = TextEngine::Instance();
    if (Fits(engine, top, rect)) return top;
    int lo = 1, hi = top - 1, best = 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (Fits(engine, mid, rect)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

void TextLabel::SetDirty() {
    MarkChanged();
    ReleaseTexture();
}

bool TextLabel::Fits(TextEngine& engine, int size, const Rect& rect) const {
    const Vector2 m = engine.Measure(text_, TextStyle{size, bold_, Color{}}, wrap_ ? rect.width : 0.f);
    return m.x <= rect.width + FIT_SLACK && m.y <= rect.height + FIT_SLACK;
}

void TextLabel::Resolve(const Rect& rect) {
    const Vector2 rectSize{rect.width, rect.height};
    if (fitValid_ && rectSize == fitRectSize_) return;
    fitValid_ = true;
    fitRectSize_ = rectSize;
    // With autoSize, minSize is where the search would stop; the text must still fit, so below it the
    // search simply goes on. Both cases are then the largest fitting size up to the top.
    const int designed = autoSize_ ? maxSize_ : fontSize_;
    const int top = sizeCap_ > 0 ? std::min(designed, sizeCap_) : designed;
    if (text_.empty()) {
        fitSize_ = top;
        fitTextSize_ = {};
        return;
    }
    TextEngine& engine = TextEngine::Instance();
    int best = top;
    if (!Fits(engine, top, rect)) {
        // Fitting shrinks with the size, so a binary search finds the largest fitting one.
        int lo = 1, hi = top - 1;
        best = 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (Fits(engine, mid, rect)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    fitSize_ = best;
    fitTextSize_ = engine.Measure(text_, TextStyle{best, bold_, Color{}}, wrap_ ? rect.width : 0.f);
}

int TextLabel::ResolvedFontSize() {
    Resolve(rectTransform().Rect());
    return fitSize_;
}

Vector2 TextLabel::TextSize() {
    Resolve(rectTransform().Rect());
    return fitTextSize_;
}

void TextLabel::ReleaseTexture() {
    if (texture_ && textureOwner_) textureOwner_->DestroyTexture(texture_);
    texture_ = 0;
    if (textureOwner_) {
        auto& labels = LabelsWithTextures();
        labels.erase(std::remove(labels.begin(), labels.end(), this), labels.end());
    }
    textureOwner_ = nullptr;
}

size_t TextLabel::TextureBytes() {
    size_t bytes = 0;
    for (const TextLabel* label : LabelsWithTextures())
        if (label->texture_) bytes += size_t(label->textureSize_.x) * size_t(label->textureSize_.y) * 4;
    return bytes;
}

void TextLabel::ReleaseTextures(Renderer& renderer) {
    const std::vector<TextLabel*> labels = LabelsWithTextures();
    for (TextLabel* label : labels)
        if (label->textureOwner_ == &renderer) label->ReleaseTexture();
}

void TextLabel::Draw(Renderer& renderer, const UiDrawContext& context) {
    if (text_.empty()) return;
    const Color tint = MultiplyColors(color, context.tint);
    if (tint.a <= 0) return;
    const Rect& rect = context.rect;
    if (rect.width <= 0 || rect.height <= 0) return;
    Resolve(rect);

    // Rasterised at the pixels shown: the canvas scale, and the window's when it shows the frame smaller.
    const float scale = (context.scaleFactor > 0 ? context.scaleFactor : 1.f) * renderer.PixelScale();
    const int pixelSize = std::max(1, int(std::lround(float(fitSize_) * scale)));
    const int maxWidth = wrap_ ? std::max(1, int(std::floor(rect.width * scale))) : 0;
    const bool same = textureOwner_ == &renderer && textureText_ == text_ && texturePixelSize_ == pixelSize &&
                      textureMaxWidth_ == maxWidth && textureBold_ == bold_ && textureAlign_ == align_;
    if (!same && RasterBudget::Spent()) {
        // This frame has used its time for pictures: the old picture (if any) stands in until a later frame.
        RasterBudget::Defer();
        if (textureOwner_ != &renderer) return;
    } else if (!same) {
        const auto started = std::chrono::steady_clock::now();
        ReleaseTexture();
        // Drawn white and tinted at draw time, so colour and alpha tweens cost no new picture.
        const Image image = TextEngine::Instance().Render(text_, TextStyle{pixelSize, bold_, Color{}},
                                                          float(maxWidth), align_);
        texture_ = image.Empty() ? 0 : renderer.CreateTexture(image);
        textureSize_ = {float(image.width), float(image.height)};
        // Kept even when nothing could be made, so that a failure is not retried every frame.
        textureOwner_ = &renderer;
        LabelsWithTextures().push_back(this);
        textureText_ = text_;
        texturePixelSize_ = pixelSize;
        textureMaxWidth_ = maxWidth;
        textureBold_ = bold_;
        textureAlign_ = align_;
        RasterBudget::Charge(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    }
    if (!texture_) return;

    Vector2 block = textureSize_ / scale;
    // Rasterised glyphs can come out a little wider than measured: shrink rather than spill.
    const float k = std::min({1.f, rect.width / block.x, rect.height / block.y});
    block = block * k;
    Rect at{rect.x, rect.y, block.x, block.y};
    switch (align_) {
        case TextAlign::Left:
            break;
        case TextAlign::Center:
            at.x += (rect.width - block.x) / 2;
            break;
        case TextAlign::Right:
            at.x += rect.width - block.x;
            break;
    }
    switch (valign_) {
        case VerticalAlign::Top:
            at.y += rect.height - block.y;
            break;
        case VerticalAlign::Middle:
            at.y += (rect.height - block.y) / 2;
            break;
        case VerticalAlign::Bottom:
            break;
    }
    DrawLocalRect(renderer, context, at, texture_, nullptr, tint);
}

}  // namespace engine
