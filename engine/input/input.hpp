#pragma once
// Input of one frame: the pointer (mouse or first touch), the back key (Escape / Android back) and typed
// text. Positions are screen pixels, origin top-left. The backend or a scripted source feeds events with
// Feed*; BeginFrame folds them into this frame's state (step 1).
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Input {
public:
    /// The pointer went down this frame.
    static bool GetPointerDown();
    /// The pointer went up this frame.
    static bool GetPointerUp();
    /// The pointer is held down (including the frame it went down).
    static bool GetPointer();
    /// Where the pointer is, screen pixels.
    static Vector2 PointerPosition();
    /// The back key went down this frame.
    static bool GetBackKeyDown();
    /// Text typed this frame, UTF-8, in typing order. Editing keys come as control characters:
    /// BACKSPACE deletes the character before the caret, RETURN ends the edit.
    static const std::string& TextThisFrame();
    static constexpr char BACKSPACE = '\b';
    static constexpr char RETURN = '\n';

    // Feeding (backend, scripted source, tests).
    static void FeedPointerDown(Vector2 screen);
    static void FeedPointerMove(Vector2 screen);
    static void FeedPointerUp(Vector2 screen);
    static void FeedBackKey();
    /// Queues typed text (UTF-8, may hold BACKSPACE and RETURN); all of it reaches the next frame.
    static void FeedText(std::string utf8);
    /// Applies queued events: a press and a release within one frame are split over two frames so
    /// that every consumer sees both.
    static void BeginFrame();
    /// Whether input is still queued for later frames (a quick tap is split over two frames).
    static bool HasPending();
    /// Clears all state (a new app run).
    static void Reset();
};

}  // namespace engine
