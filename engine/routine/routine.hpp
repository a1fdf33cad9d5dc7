#pragma once
// Timed routines as C++20 coroutines. A function returning Routine may co_await:
//   Wait(seconds)          scaled time, resumes in step 5 of the first frame at or past the deadline
//   WaitRealtime(seconds)  the same in unscaled time
//   NextFrame()            resumes in step 5 of the next frame
//   Until(predicate)       resumes in step 5 of the first frame on which predicate() is true
//   another Routine        runs it to its end in place, then continues
// A routine is owned by a component (Component::StartCoroutine) and ends with it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<promise_type> continuation;
        RoutineTask* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return bool(handle_); }
    Handle handle() const { return handle_; }
    /// Gives up ownership of the frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it in place.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Frame, ScaledTime, UnscaledTime, Predicate } kind = Kind::None;
    uint64_t frame = 0;
    double until = 0;
    std::function<bool()> predicate;
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

/// Waits for seconds of scaled time.
WaitAwaiter Wait(float seconds);
/// Waits for seconds of unscaled time.
WaitAwaiter WaitRealtime(float seconds);
/// Waits one frame.
WaitAwaiter NextFrame();
/// Waits until predicate() holds, checked once a frame.
WaitAwaiter Until(std::function<bool()> predicate);

}  // namespace engine
