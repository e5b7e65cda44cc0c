/*
 * Runs nested coroutines as one chain: awaiting a routine starts it in its caller's place, its end
 * goes back to the caller, and each Wait records the frame that Resume continues from.
 * AfterFixedStep and AfterFrame resume it once that wait is over.
 */
#include "engine/scene/Routine.h"

namespace Engine {

Routine::~Routine() {
    if (frame_)
        frame_.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) {
    // run is handed down so that a Wait at any depth finds the RunningRoutine.
    frame_.promise().run = caller.promise().run;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_.promise().failure)
        std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
    RunningRoutine& run = *frame.promise().run;
    run.innermost_ = frame;
    run.wait_ = *this;
    run.waitingSince_ = run.clock_;
}

RunningRoutine::RunningRoutine(Tracked& owner, Routine routine, const Clock& clock)
    : Activity(owner), root_(std::move(routine)), clock_(clock), innermost_(root_.frame_) {
    root_.frame_.promise().run = this;
}

void RunningRoutine::Resume() {
    innermost_.resume();
    if (root_.frame_.done()) {
        // Stopped first, because await_resume throws what escaped from the routine.
        Stop();
        root_.await_resume();
    }
}

void RunningRoutine::AfterFixedStep() {
    if (wait_.kind_ == Wait::Kind::FixedStep && clock_.fixedStepCount > waitingSince_.fixedStepCount)
        Resume();
}

void RunningRoutine::AfterFrame() {
    // A wait of 0 seconds begun in this frame still lasts until a later one.
    if (wait_.kind_ == Wait::Kind::FixedStep || clock_.frameCount == waitingSince_.frameCount)
        return;
    const double waited =
        wait_.kind_ == Wait::Kind::Seconds ? clock_.now - waitingSince_.now : clock_.realNow - waitingSince_.realNow;
    if (waited >= wait_.seconds_)
        Resume();
}

} // namespace Engine
