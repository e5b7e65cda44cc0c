// Turns the window's events into controls and pointers. Events are handled one by one, in order, so a click whose
// down and up arrive in the same frame is still a click. Positions are screen pixels from the lower-left corner.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/input/Controls.h"

#include <optional>

union SDL_Event;

namespace Engine {

enum class PointerButton { Primary, Middle, Secondary };

/// One thing that the mouse or a finger did.
struct PointerChange {
    /// `Lost`: the window lost the focus, which ends the gestures of all pointers.
    enum class Kind { Down, Move, Up, Lost, Wheel };
    static constexpr std::int64_t kMouse = INT64_MIN;

    Kind kind;
    /// `kMouse`, or the number of a finger.
    std::int64_t id;
    float2 position;
    PointerButton button = PointerButton::Primary;
    /// Notches away from the user.
    float wheel = 0;
};

/// The mouse with its left button, or the primary touch: whichever was used last.
struct PrimaryPointer {
    float2 position{};
    /// Where it last went down. It may have moved on within the same frame.
    float2 pressPosition{};
    bool isDown = false;
    /// In this frame; both may be set.
    bool wentDown = false, wentUp = false;
};

class Input : public Service<Input> {
public:
    Input();
    ~Input();

    /// Raised after every change of a control (with 0), and once a frame with its real length. Action maps listen.
    Event<float> advanced;
    /// Raised for every pointer, after the actions have seen the change. The canvas listens.
    Event<const PointerChange&> pointerChanged;

    /// On a dense display the mouse is reported in points that are larger than a pixel.
    float pixelsPerPoint = 1;

    /// Keeps the event for the next `Update`.
    void Feed(const SDL_Event& event);
    /// Once a frame, before the stage advances.
    void Update(float realSeconds);

    const Controls& State() const { return controls_; }
    const PrimaryPointer& Pointer() const { return primary_; }

    /// Moves a control from code, as an on-screen stick does.
    void Drive(std::string_view path, float2 value);
    /// Says that a finger is busy with the interface, so that the next one to land becomes the primary touch.
    void Claim(std::int64_t pointer);

private:
    struct Touch {
        std::int64_t id;
        float2 origin;
        float age = 0;
        bool claimed = false;
    };
    struct Devices;

    void Process(const SDL_Event& event);
    void OnMouse(PointerChange::Kind kind, int x, int y, int button);
    void OnFinger(PointerChange::Kind kind, std::int64_t id, float2 position);
    void OnGamepad(const SDL_Event& event);
    void MovePrimary(std::string_view device, float2 position);
    void PressPrimary(std::string_view device, bool down);
    void Pulse(std::string_view path, float2 value);
    void ReleaseEverything();

    std::unique_ptr<Devices> devices_;
    Controls controls_;
    PrimaryPointer primary_;
    std::optional<Touch> touch_; // the primary one
};

} // namespace Engine
