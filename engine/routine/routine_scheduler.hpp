#pragma once
// Runs the routines and delayed calls of every component. Step() is step 5 of the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/routine/routine.hpp"

namespace engine {

class Component;

struct RoutineTask {
    uint64_t id = 0;
    std::string name;
    Ref<Component> owner;
    Routine::Handle root;
    Routine::Handle leaf;
    RoutineWait wait;
    bool finished = false;
    bool stopped = false;
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    /// The scheduler of the running app.
    static RoutineScheduler& Instance();
    /// The scheduler of the running app, or null when there is none (teardown, bare tests).
    static RoutineScheduler* Current();

    /// Takes the routine, runs it to its first wait and returns its id (0 if it ended already).
    uint64_t Start(Component& owner, Routine routine, std::string name);
    void Stop(uint64_t id);
    /// Ends every routine owned by the component.
    void StopAll(const Component& owner);
    /// Schedules fn after delay seconds of scaled time, owned by the component.
    void Invoke(Component& owner, float delaySeconds, std::function<void()> fn);
    void CancelInvokes(const Component& owner);
    /// Resumes routines whose wait is over and fires due delayed calls.
    void Step();
    /// Real seconds until a routine or a delayed call may next be due: 0 when one waits for the next frame
    /// or is due now, `checkEvery` for a routine that waits on a condition (checked once a frame), and
    /// infinity when nothing waits. The main loop may sleep that long when the screen is still.
    double SecondsUntilDue(double checkEvery) const;
    /// Routines still running (for tests and the dump).
    size_t RunningCount() const;
    /// Ends everything at once (app shutdown).
    void Clear();

private:
    void Resume(RoutineTask& task);
    bool Ready(const RoutineTask& task) const;
    struct Delayed {
        Ref<Component> owner;
        double due;
        uint64_t order;
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::vector<Delayed> delayed_;
    uint64_t nextId_ = 1;
    uint64_t nextOrder_ = 1;
    RoutineTask* running_ = nullptr;
};

}  // namespace engine
