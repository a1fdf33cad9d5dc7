#pragma once
// TextLabel: a block of UTF-8 text inside its rect. The font size is in canvas units; the text is
// rasterised at fontSize * the canvas scale (* the renderer's PixelScale) and the picture is kept until the text, its style or the
// scale changes. A label never draws outside its rect: text too large for it is set smaller.
#include <string>

#include "engine/render/renderer.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

class TextLabel : public Graphic {
  public:
    TextLabel();
    ~TextLabel() override;

    /// The text shown, UTF-8.
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    /// Font size in canvas units (at least 1).
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    bool bold() const { return bold_; }
    void SetBold(bool bold);
    TextAlign alignment() const { return align_; }
    VerticalAlign verticalAlignment() const { return valign_; }
    void SetAlignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle);
    /// Whether lines wrap at spaces to the rect width (on by default).
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    /// With autoSize, the largest size in minSize..maxSize (steps of 1) whose text fits the rect is used.
    bool autoSize() const { return autoSize_; }
    int minSize() const { return minSize_; }
    int maxSize() const { return maxSize_; }
    void SetAutoSize(bool on, int minSize = 10, int maxSize = 60);
    /// An upper limit on the size from outside (a TextSizeGroup), 0 for none.
    int sizeCap() const { return sizeCap_; }
    void SetSizeCap(int cap);
    /// The largest size up to top (steps of 1) whose text fits the current rect; measures, so call it
    /// only after a change.
    int LargestFittingSize(int top);
    /// The size the label would be drawn at without a cap: fontSize, or maxSize with autoSize.
    int DesignedSize() const { return autoSize_ ? maxSize_ : fontSize_; }
    /// Forgets the fitted size and the picture (for instance after the fonts changed).
    void SetDirty();

    /// The size the text is laid out at, canvas units: fontSize (or the auto size), made smaller when
    /// the text would not fit the rect even so. Measured only after a change, never every frame.
    int ResolvedFontSize();
    /// Size in canvas units of the laid-out text at the resolved size.
    Vector2 TextSize();
    void Draw(Renderer& renderer, const UiDrawContext& context) override;
    void OnDestroy() override;

    /// Drops the pictures of every label made with renderer; call before the renderer goes away.
    static void ReleaseTextures(Renderer& renderer);
    /// Bytes of the pictures every label holds now (all renderers together).
    static size_t TextureBytes();

  private:
    bool Fits(TextEngine& engine, int size, const Rect& rect) const;
    /// Brings the fitted size up to date for a rect.
    void Resolve(const Rect& rect);
    void ReleaseTexture();
    void MarkChanged() { fitValid_ = false; }

    std::string text_;
    int fontSize_ = 40;
    bool bold_ = false;
    TextAlign align_ = TextAlign::Center;
    VerticalAlign valign_ = VerticalAlign::Middle;
    bool wrap_ = true;
    bool autoSize_ = false;
    int minSize_ = 10;
    int maxSize_ = 60;
    int sizeCap_ = 0;

    // The fit, valid for one rect size.
    bool fitValid_ = false;
    Vector2 fitRectSize_{};
    int fitSize_ = 0;
    Vector2 fitTextSize_{};

    // The picture of the text on one renderer.
    Renderer* textureOwner_ = nullptr;
    TextureId texture_ = 0;
    Vector2 textureSize_{};
    std::string textureText_;
    int texturePixelSize_ = 0;
    int textureMaxWidth_ = 0;
    bool textureBold_ = false;
    TextAlign textureAlign_ = TextAlign::Center;
};

}  // namespace engine
