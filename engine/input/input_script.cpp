/*
 * Plays a text script as pointer and back key input. Parse turns each command line into one action
 * and rejects the script at the first bad line. Step plays the actions in order and feeds Input at
 * most one event per call. A click or drag is first expanded into single pointer events, which are
 * all fed before the next action starts. Object names are resolved and screenshots taken through
 * callbacks.
 */
#include "engine/input/input_script.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

namespace engine {
namespace {
constexpr int DRAG_STEPS = 8;

bool ReadNumber(std::istringstream& in, float& out) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    // The whole word must be a number: in "12px" strtof stops at the p and the word is refused. A
    // value too large for a float, such as 1e99, becomes infinite and is refused too.
    out = std::strtof(word.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}
bool ReadPoint(std::istringstream& in, Vector2& p) { return ReadNumber(in, p.x) && ReadNumber(in, p.y); }
bool AtEnd(std::istringstream& in) {
    std::string rest;
    // This consumes a word, so it has to be the last check on a line. It also makes "wait 1 #
    // pause" an error, as a comment needs its own line.
    return !(in >> rest);
}
}  // namespace

bool InputScript::Load(const std::string& path, std::string* error) {
    // Only a plain file of a sensible size: a folder reads as empty and a device may never end.
    constexpr std::uintmax_t MAX_BYTES = 4 << 20;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    std::string why;
    if (ec || !std::filesystem::exists(status)) why = "it does not exist";
    else if (!std::filesystem::is_regular_file(status)) why = "it is not a plain file";
    else if (std::filesystem::file_size(path, ec) > MAX_BYTES || ec) why = "it is larger than 4 MB";
    std::ifstream f(path);
    if (why.empty() && !f) why = "it cannot be opened";
    if (!why.empty()) {
        if (error) *error = "cannot read the script '" + path + "': " + why;
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return Parse(ss.str(), path, error);
}

bool InputScript::Parse(const std::string& text, const std::string& fileName, std::string* error) {
    actions_.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& msg) {
        if (error) *error = fileName + ":" + std::to_string(number) + ": " + msg;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream in(line);
        std::string cmd;
        if (!(in >> cmd) || cmd[0] == '#') continue;
        Action a{Action::Kind::Wait, {}, {}, {}, 0, number};
        if (cmd == "wait") {
            if (!ReadNumber(in, a.seconds) || a.seconds < 0 || !AtEnd(in)) return fail("wait needs seconds (0 or more)");
        } else if (cmd == "press" || cmd == "move" || cmd == "release") {
            a.kind = cmd == "press" ? Action::Kind::Press : cmd == "move" ? Action::Kind::Move : Action::Kind::Release;
            if (!ReadPoint(in, a.a) || !AtEnd(in)) return fail(cmd + " needs X Y in screen pixels");
        } else if (cmd == "click") {
            a.kind = Action::Kind::Click;
            if (!(in >> a.name) || !AtEnd(in)) return fail("click needs one object name");
        } else if (cmd == "drag") {
            a.kind = Action::Kind::Drag;
            std::string first;
            if (!(in >> first)) return fail("drag needs a start (NAME or X Y) and an end X Y");
            char* end = nullptr;
            // The first word decides the form. In "drag 10 20 100 200" it is wholly a number, so
            // the start is 10, 20 and the name stays empty; in "drag 3rd 100 200" strtof stops at
            // the r, so it is a name.
            const float x = std::strtof(first.c_str(), &end);
            if (*end == '\0') {
                a.a.x = x;
                if (!ReadNumber(in, a.a.y)) return fail("drag needs a start (NAME or X Y) and an end X Y");
            } else {
                a.name = first;
            }
            if (!ReadPoint(in, a.b) || !AtEnd(in)) return fail("drag needs an end X Y in screen pixels");
        } else if (cmd == "key") {
            std::string key;
            if (!(in >> key) || key != "back" || !AtEnd(in)) return fail("key knows only 'back'");
            a.kind = Action::Kind::Back;
        } else if (cmd == "screenshot") {
            a.kind = Action::Kind::Screenshot;
            if (!(in >> a.name) || !AtEnd(in)) return fail("screenshot needs one file name");
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        actions_.push_back(a);
    }
    next_ = 0;
    return true;
}

void InputScript::Expand(const Action& a) {
    pending_.clear();
    pendingAt_ = 0;
    Vector2 from = a.a;
    if (!a.name.empty()) {
        // Names are looked up when the action is played, not when the script is parsed, so the
        // object need only exist by then. On failure pending_ stays empty, which Step takes as
        // nothing to feed.
        std::optional<Vector2> p = resolver_ ? resolver_(a.name) : std::nullopt;
        if (!p) {
            Log::Error("script line " + std::to_string(a.line) + ": no object named '" + a.name + "' to " +
                       (a.kind == Action::Kind::Click ? "click" : "drag"));
            return;
        }
        from = *p;
    }
    if (a.kind == Action::Kind::Click) {
        pending_ = {{Primitive::Kind::Down, from}, {Primitive::Kind::Up, from}};
        return;
    }
    pending_.push_back({Primitive::Kind::Down, from});
    // From 0, 0 to 80, 40 the first move is at 10, 5 and the eighth at 80, 40, where the release
    // follows. With the press, a drag takes ten calls of Step.
    for (int i = 1; i <= DRAG_STEPS; ++i)
        pending_.push_back({Primitive::Kind::Move, from + (a.b - from) * (float(i) / DRAG_STEPS)});
    pending_.push_back({Primitive::Kind::Up, a.b});
}

void InputScript::Step(double now) {
    // A drag or click in progress feeds one primitive a frame.
    if (pendingAt_ < pending_.size()) {
        const Primitive& p = pending_[pendingAt_++];
        switch (p.kind) {
            case Primitive::Kind::Down: Input::FeedPointerDown(p.at); break;
            case Primitive::Kind::Move: Input::FeedPointerMove(p.at); break;
            case Primitive::Kind::Up: Input::FeedPointerUp(p.at); break;
            case Primitive::Kind::Back: Input::FeedBackKey(); break;
        }
        if (pendingAt_ >= pending_.size()) pending_.clear();
        return;
    }
    if (waitUntil_ >= 0) {
        // The margin absorbs rounding in summed frame times: ten steps of 0.1 add up to just under
        // 1 and still end a wait until 1. When the wait is over, the next action plays in this
        // same call.
        if (now + 1e-9 < waitUntil_) return;
        waitUntil_ = -1;
    }
    while (next_ < actions_.size()) {
        const Action& a = actions_[next_++];
        switch (a.kind) {
            case Action::Kind::Wait: waitUntil_ = now + a.seconds; return;
            case Action::Kind::Press: Input::FeedPointerDown(a.a); return;
            case Action::Kind::Move: Input::FeedPointerMove(a.a); return;
            case Action::Kind::Release: Input::FeedPointerUp(a.a); return;
            case Action::Kind::Back: Input::FeedBackKey(); return;
            case Action::Kind::Screenshot:
                // A screenshot feeds no event, so the loop goes on and the next action may run in
                // the same call.
                if (screenshot_) screenshot_(a.name);
                break;
            case Action::Kind::Click:
            case Action::Kind::Drag:
                Expand(a);
                // With pending_ filled, this inner call takes the first branch, feeds the press
                // and returns. A name that was not found uses up this call, and the script goes on
                // with the next action.
                if (!pending_.empty()) Step(now);
                return;
        }
    }
}

}  // namespace engine
