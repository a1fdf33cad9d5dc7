#pragma once
// Timed input read from a text file (the --script flag), one command a line:
//   wait S                  wait S seconds
//   press X Y / move X Y / release X Y
//   click NAME              press and release on the object NAME
//   drag NAME_OR_XY TO_XY   press on an object (or at X Y), move in steps to X Y, release
//   key back               the back key
//   screenshot FILE         write the current frame to FILE
// Coordinates are screen pixels. Blank lines and lines starting with '#' are skipped.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class InputScript {
public:
    struct Action {
        enum class Kind { Wait, Press, Move, Release, Click, Drag, Back, Screenshot } kind;
        Vector2 a, b;
        std::string name;  // object name (click, drag from an object) or file (screenshot)
        float seconds = 0;
        int line = 0;
    };
    /// Finds the screen point of a named object; empty when there is none.
    using Resolver = std::function<std::optional<Vector2>(const std::string& name)>;
    using ScreenshotFn = std::function<void(const std::string& file)>;

    /// Parses a script; on a bad line returns false with "FILE:LINE: message" in error.
    bool Parse(const std::string& text, const std::string& fileName, std::string* error);
    bool Load(const std::string& path, std::string* error);
    void SetResolver(Resolver r) { resolver_ = std::move(r); }
    void SetScreenshot(ScreenshotFn fn) { screenshot_ = std::move(fn); }
    /// Feeds the input due at this time (unscaled seconds); call once a frame before Input::BeginFrame.
    void Step(double now);
    bool Finished() const { return next_ >= actions_.size() && pending_.empty(); }
    const std::vector<Action>& actions() const { return actions_; }

private:
    struct Primitive {
        enum class Kind { Down, Move, Up, Back } kind;
        Vector2 at;
    };
    void Expand(const Action& a);
    std::vector<Action> actions_;
    std::vector<Primitive> pending_;  // one a frame, for drags
    size_t pendingAt_ = 0;
    size_t next_ = 0;
    double waitUntil_ = -1;
    Resolver resolver_;
    ScreenshotFn screenshot_;
};

}  // namespace engine
