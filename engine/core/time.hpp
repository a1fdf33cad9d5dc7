#pragma once
// Frame time. Game code reads time only from here, so tests can drive it with a fixed step.
#include <cstdint>

namespace engine {

class Time {
public:
    /// Seconds of scaled time since the last frame (clamped to maxDeltaTime).
    static float deltaTime();
    /// Seconds since the last frame, ignoring timeScale.
    static float unscaledDeltaTime();
    /// Scaled seconds since the app started.
    static double time();
    /// Unscaled seconds since the app started.
    static double unscaledTime();
    /// Frames begun since the app started (the first frame is 1).
    static uint64_t frameCount();
    static float timeScale();
    /// 0 pauses scaled time; routines waiting in scaled time wait with it.
    static void SetTimeScale(float scale);
    /// Longest frame counted, seconds: a stall is never replayed as one huge step.
    static constexpr float maxDeltaTime = 0.25f;

    /// Advances the clocks by one frame of the given real duration (called by the main loop).
    static void Advance(double realSeconds);
    /// Back to zero (a new app run).
    static void Reset();
};

}  // namespace engine
