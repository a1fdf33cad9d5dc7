#pragma once
// The logical screen the game sees, in pixels. The app sets it from the renderer (or from --size when
// headless), so cameras map screen points to the world with or without a renderer.
namespace engine {

class Screen {
  public:
    /// Logical width and height in pixels (1080 x 1920 until the app sets them).
    static int width();
    static int height();
    /// Sets the logical size; non-positive sides are ignored.
    static void SetSize(int width, int height);
    /// Back to 1080 x 1920.
    static void Reset();
};

}  // namespace engine
