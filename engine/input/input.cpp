#include "engine/input/input.hpp"

#include <deque>
#include <string>

namespace engine {
namespace {
struct PointerEvent {
    enum class Kind { Down, Move, Up, Back } kind;
    Vector2 position;
};
struct InputState {
    std::deque<PointerEvent> queue;
    bool down = false, up = false, held = false, back = false;
    Vector2 position;
    std::string pendingText, text;
};
InputState& S() {
    static InputState s;
    return s;
}
}  // namespace

bool Input::GetPointerDown() { return S().down; }
bool Input::GetPointerUp() { return S().up; }
bool Input::GetPointer() { return S().held; }
Vector2 Input::PointerPosition() { return S().position; }
bool Input::GetBackKeyDown() { return S().back; }
const std::string& Input::TextThisFrame() { return S().text; }

void Input::FeedPointerDown(Vector2 screen) { S().queue.push_back({PointerEvent::Kind::Down, screen}); }
void Input::FeedPointerMove(Vector2 screen) { S().queue.push_back({PointerEvent::Kind::Move, screen}); }
void Input::FeedPointerUp(Vector2 screen) { S().queue.push_back({PointerEvent::Kind::Up, screen}); }
void Input::FeedBackKey() { S().queue.push_back({PointerEvent::Kind::Back, {}}); }
void Input::FeedText(std::string utf8) { S().pendingText += utf8; }

bool Input::HasPending() {
    const InputState& s = S();
    return !s.queue.empty() || !s.pendingText.empty();
}

void Input::BeginFrame() {
    InputState& s = S();
    s.down = s.up = s.back = false;
    // Text is not split like presses: a field reads whatever arrived since the last frame.
    s.text = std::move(s.pendingText);
    s.pendingText.clear();
    // Moves are folded in; a press or a release ends the frame's share of the queue, so that a quick
    // tap is seen as a down in one frame and an up in the next.
    while (!s.queue.empty()) {
        const PointerEvent e = s.queue.front();
        if ((e.kind == PointerEvent::Kind::Down || e.kind == PointerEvent::Kind::Up) && (s.down || s.up)) break;
        s.queue.pop_front();
        switch (e.kind) {
            case PointerEvent::Kind::Move: s.position = e.position; break;
            case PointerEvent::Kind::Down:
                s.position = e.position;
                if (!s.held) {
                    s.down = true;
                    s.held = true;
                }
                break;
            case PointerEvent::Kind::Up:
                s.position = e.position;
                if (s.held) {
                    s.up = true;
                    s.held = false;
                }
                break;
            case PointerEvent::Kind::Back: s.back = true; break;
        }
    }
}

void Input::Reset() { S() = InputState{}; }

}  // namespace engine
