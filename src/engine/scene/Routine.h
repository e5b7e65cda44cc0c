// Timed routines: coroutines that wait on the frame loop.
//
//     Routine Lamp::Blink() { on = true; co_await Wait::Seconds(0.2f); on = false; }
//     Start(Blink());
//
// Take parameters by value, never write one as a capturing lambda, and name aggregate or lambda temporaries in a
// local before using them in a `co_await` expression: GCC 12 destroys those twice.
#pragma once

#include "engine/scene/Activity.h"
#include "engine/scene/Time.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

class RunningRoutine;

/// Does nothing until it is given to `Component::Start` or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    struct promise_type {
        RunningRoutine* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

class Wait {
public:
    static Wait Frame() { return {Kind::Seconds, 0}; }
    static Wait FixedStep() { return {Kind::FixedStep, 0}; }
    /// Game time: the wait stands still while the game is paused. Like every wait it takes at least one frame.
    static Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend class RunningRoutine;
    enum class Kind { Seconds, RealSeconds, FixedStep };
    Wait(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}

    Kind kind_;
    float seconds_;
};

/// A started routine. An error that escapes from it reaches whoever resumed it, which ends the game.
class RunningRoutine : public Activity {
public:
    RunningRoutine(Tracked& owner, Routine routine, const Clock& clock);

    void Resume();
    void AfterFixedStep();
    void AfterFrame();

private:
    friend class Wait;

    Routine root_;
    const Clock& clock_;
    std::coroutine_handle<> innermost_;
    Wait wait_ = Wait::Frame();
    Clock waitingSince_;
};

using RoutineHandle = Handle<RunningRoutine>;

} // namespace Engine
