#pragma once
// TextInputHook: how a text field asks the platform for typed text (and, on touch devices, the on-screen
// keyboard) while it is being edited. The backend installs the two calls; without one installed (tests,
// headless runs) asking does nothing and text still arrives through Input::FeedText.
#include <functional>
#include <utility>

namespace engine {

class TextInputHook {
  public:
    /// Starts text input; numeric asks for a number keyboard where the device has one.
    using BeginFn = std::function<void(bool numeric)>;
    using EndFn = std::function<void()>;

    /// Installs the platform's calls (the backend does this once); empty functions uninstall.
    static void Install(BeginFn begin, EndFn end) {
        Hooks() = {std::move(begin), std::move(end)};
    }
    /// A field started editing; numeric: it takes digits only.
    static void Begin(bool numeric) {
        Active() = true;
        if (Hooks().begin) Hooks().begin(numeric);
    }
    /// The field being edited stopped; no effect when none was.
    static void End() {
        if (!Active()) return;
        Active() = false;
        if (Hooks().end) Hooks().end();
    }
    /// Whether a field is editing now.
    static bool IsActive() { return Active(); }

  private:
    struct Calls {
        BeginFn begin;
        EndFn end;
    };
    static Calls& Hooks() {
        static Calls calls;
        return calls;
    }
    static bool& Active() {
        static bool active = false;
        return active;
    }
};

}  // namespace engine
