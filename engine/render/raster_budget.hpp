#pragma once
// RasterBudget: how long one frame may spend making pictures (rasterising sprites, rendering text). A
// scene that comes in asks for many pictures at once; past the budget, what is missing is drawn from a
// picture of another size or left out for a frame, and made in a later frame, so the scene shows over a
// few frames instead of stalling one. The first picture of a frame is always made, so every frame makes
// progress. With no limit (the default) everything is made at once: offscreen pictures and screenshots
// must show the whole frame.
namespace engine {

class RasterBudget {
  public:
    /// Milliseconds a window's frame may spend making pictures: with the frame's own work it keeps the
    /// frames of a level load under 50 ms here.
    static constexpr double WINDOW_FRAME_MS = 12;

    /// Sets the limit of one frame; 0 sets none.
    static void SetLimit(double milliseconds);
    static double Limit();
    /// Starts a frame's time afresh (the render system calls it as it starts drawing a frame).
    static void BeginFrame();
    /// Whether this frame has used its time: a picture that is not needed at once waits for a later frame.
    static bool Spent();
    /// Adds the time one picture took.
    static void Charge(double milliseconds);
    /// Pictures put off to a later frame since the program started.
    static unsigned long Deferred();
    /// Counts one picture put off.
    static void Defer();
};

}  // namespace engine
