/*
 * Builds the window and the engine's services in a fixed order, then drives frames: SDL's events
 * are fed in, the game advances by a number of seconds, and the result is drawn and presented. A
 * run either counts off frames of a fixed length or follows the clock until the stage is asked to
 * quit. The screen size and the input scale are both taken from the window, so they are measured
 * again after a change of size.
 */
#include "engine/app/App.h"

#include "engine/account/LocalAccountService.h"
#include "engine/app/Window.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/core/Random.h"
#include "engine/gfx/DebugDraw.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Graphics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Stage.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>
#include <utility>

namespace Engine {

/// In the order of their making. The stage ends before the services that its components use.
struct App::Services {
    explicit Services(const Options& options)
        : window(options.title, options.size), assets(options.assets), accounts(options.signedIn, options.compliance) {}

    Window window;
    AssetStore assets;
    Graphics graphics;
    Input input;
    PointerRouter pointers;
    Audio audio;
    LocalAccountService accounts;
    Stage stage;
    // Built from the stage, so it has to be declared after it, and it is destroyed first.
    Physics physics{stage};
};

App::App(Options options) : options_(std::move(options)), services_(std::make_unique<Services>(options_)) {
    Random::Seed(options_.seed ? *options_.seed : std::random_device()());
    Font::Default(); // a missing font is reported now, not at the first text
    if (!options_.icon.empty())
        services_->window.SetIcon(Image::Read(options_.icon));
    MeasureScreen();
}

App::~App() {
    // Reset by hand so that the services are gone before the screen returns to its default size;
    // the member's own destruction would come after this body.
    services_.reset();
    Screen::SetSize(Screen::kDefaultSize);
}

void App::Run() {
    if (options_.frames) {
        for (int i = 0; i < *options_.frames && !services_->stage.quitRequested; ++i)
            RunFrame(kFrameSeconds);
    } else {
        RunInRealTime();
    }
    // The frame is drawn again for this, so it does not matter what a swap left in the buffer, or
    // that no frame was run at all.
    if (!options_.screenshot.empty())
        Screenshot(options_.screenshot);
}

void App::Feed(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        services_->stage.quitRequested = true;
    // SDL sends this event for a resize by the user and for one by the program alike.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        MeasureScreen();
    services_->input.Feed(event);
}

void App::Step(float seconds) {
    DebugDraw::Age(seconds);
    services_->accounts.Update();
    services_->input.Update(seconds);
    services_->stage.Advance(seconds);
}

void App::Draw() {
    services_->graphics.DrawFrame();
}

void App::Resize(int2 size) {
    services_->window.Resize(size);
    MeasureScreen();
}

Image App::Capture() {
    Draw();
    return Graphics::ReadScreen();
}

void App::Screenshot(const std::string& path) {
    Capture().WritePng(path);
}

void App::RunFrame(float seconds) {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Feed(event);
    Step(seconds);
    Draw();
    services_->window.Present();
}

void App::RunInRealTime() {
    // With no display SDL falls back to drawing into memory, and the game would run unseen for ever.
    if (!Window::IsOnDisplay() && !SDL_getenv("SDL_VIDEODRIVER"))
        throw Error("there is no display to open a window on");

    using Timer = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    Timer::time_point began = Timer::now(), due = began;
    while (!services_->stage.quitRequested) {
        // A frame is given the time from the start of the one before to its own start, sleep
        // included. The first gets almost none.
        const Timer::time_point before = std::exchange(began, Timer::now());
        RunFrame(Seconds(began - before).count());

        // Not every display makes `Present` wait. Counting from when a frame was due keeps oversleeping from adding up.
        if (const int rate = services_->stage.targetFrameRate; rate > 0) {
            // At a rate of 50 the step is 20 ms. If a frame was due at 100 and it is now 105, the
            // next is due at 120 and the wait is 15 ms. If it is already 150, the due time moves
            // up to 150, so a slow frame is not followed by a burst of hurried ones.
            due = std::max(due + Timer::duration(std::chrono::seconds(1)) / rate, Timer::now());
            std::this_thread::sleep_until(due);
        }
    }
}

void App::MeasureScreen() {
    Screen::SetSize(services_->window.PixelSize());
    services_->input.pixelsPerPoint = services_->window.PixelsPerPoint();
}

} // namespace Engine
