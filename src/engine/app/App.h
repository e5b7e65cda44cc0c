// The running application: it owns the window and the engine's services, and turns the loop.
#pragma once

#include "engine/app/Options.h"
#include "engine/gfx/Image.h"

#include <memory>

union SDL_Event;

namespace Engine {

/// One at a time. Register and load the first scene once it is constructed; then call `Run`, or the steps of a frame
/// one by one. Whatever goes wrong raises an `Error`.
class App {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit App(Options options = {});
    ~App();

    /// Until the window is closed or the game asks to quit, or for the frames that the options ask for.
    void Run();

    /// Input and everything that the stage does in one frame.
    void Step(float seconds = kFrameSeconds);
    /// Has no effect on the game, so it may be left out.
    void Draw();

    void Resize(int2 size);
    /// These two draw the frame themselves.
    Image Capture();
    void Screenshot(const std::string& path);

private:
    struct Services;

    /// The event takes effect in the next step.
    void Feed(const SDL_Event& event);
    void RunFrame(float seconds);
    void RunInRealTime();
    void MeasureScreen();

    Options options_;
    std::unique_ptr<Services> services_;
};

} // namespace Engine
