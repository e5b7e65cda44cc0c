/*
 * Queues SDL events and replays them once a frame as control values and pointer changes. `Update`
 * clears the frame's flags, raises `advanced` with the frame's time and then processes the queue
 * in order. Control changes mostly pass through `Drive`, which writes the value and raises
 * `advanced` with 0, so that actions react before the next event is looked at. `pointerChanged`
 * comes after that. Mouse and primary touch share `primary_`, while all gamepads share one set of
 * sticks and one directional pad.
 */
#include "engine/input/Input.h"

#include "engine/gfx/Screen.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

namespace Engine {
namespace {

using Kind = PointerChange::Kind;

constexpr std::string_view kMouse = "<Mouse>", kTouchscreen = "<Touchscreen>", kGamepad = "<Gamepad>";
constexpr std::string_view kSubmit = "*/{Submit}", kCancel = "*/{Cancel}";
constexpr std::string_view kMouseButtons[] = {"<Mouse>/leftButton", "<Mouse>/middleButton", "<Mouse>/rightButton"};
constexpr float kStickDeadZone = 0.2f;
constexpr float kTapSeconds = 0.2f, kTapRadiusPoints = 10;

float2 ButtonValue(bool down) {
    return {down, 0};
}

/// Zero inside the dead zone, and from there up to length 1.
float2 StickValue(float2 raw) {
    // A raw length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, so the value grows from zero at the edge
    // of the dead zone instead of jumping.
    return Normalized(raw) * std::clamp((glm::length(raw) - kStickDeadZone) / (1 - kStickDeadZone), 0.0f, 1.0f);
}

} // namespace

struct Input::Devices {
    struct Close {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };

    std::vector<SDL_Event> queue;
    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, Close>> gamepads;
    // Raw values, before the dead zone. SDL reports one axis at a time, so the other has to be
    // remembered.
    float2 sticks[2]{};
    bool dpad[4]{}; // up, down, left, right
};

Input::Input() : devices_(std::make_unique<Devices>()) {}

Input::~Input() = default;

void Input::Feed(const SDL_Event& event) {
    devices_->queue.push_back(event);
}

void Input::Update(float realSeconds) {
    primary_.wentDown = primary_.wentUp = false;
    // Aged before the queue is processed, so a finger that lands and lifts within one update has
    // age 0.
    if (touch_)
        touch_->age += realSeconds;
    advanced.Raise(realSeconds);
    // The queue is emptied before the loop, so an event fed by a handler waits for the next update
    // instead of disturbing the iteration.
    for (const SDL_Event& event : std::exchange(devices_->queue, {}))
        Process(event);
}

void Input::Drive(std::string_view path, float2 value) {
    controls_.Write(path, value);
    advanced.Raise(0);
}

void Input::Claim(std::int64_t pointer) {
    if (touch_ && touch_->id == pointer)
        touch_->claimed = true;
}

void Input::Process(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Scancode key = event.key.keysym.scancode; // by place, so W A S D lie together on every layout
        const float2 value = ButtonValue(event.type == SDL_KEYDOWN);
        // Written without a raise: the `Drive` below announces this control and the key together.
        if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_ESCAPE)
            controls_.Write(key == SDL_SCANCODE_RETURN ? kSubmit : kCancel, value);
        return Drive(fmt::format("<Keyboard>/{}", SDL_GetScancodeName(key)), value);
    }
    // SDL repeats touches as mouse events and the other way round; the repeats are left out.
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            OnMouse(Kind::Move, event.motion.x, event.motion.y, SDL_BUTTON_LEFT);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Buttons past the right one are dropped, which keeps the index into `kMouseButtons`
        // within its three entries.
        if (const auto& press = event.button; press.which != SDL_TOUCH_MOUSEID && press.button <= SDL_BUTTON_RIGHT)
            OnMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, press.x, press.y, press.button);
        return;
    case SDL_MOUSEWHEEL:
        Pulse("<Mouse>/scroll", {event.wheel.x, event.wheel.y});
        return pointerChanged.Raise(
            {Kind::Wheel, PointerChange::kMouse, primary_.position, PointerButton::Primary, float(event.wheel.y)});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (const auto& finger = event.tfinger; finger.touchId != SDL_MOUSE_TOUCHID) {
            const Kind change = event.type == SDL_FINGERDOWN ? Kind::Down : Kind::Up;
            OnFinger(event.type == SDL_FINGERMOTION ? Kind::Move : change, finger.fingerId,
                     float2(finger.x, 1 - finger.y) * float2(Screen::Size()));
        }
        return;
    case SDL_WINDOWEVENT:
        // Releases that happen while another window has the focus may not arrive here, so held
        // controls are let go now.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            ReleaseEverything();
        return;
    default:
        return OnGamepad(event);
    }
}

void Input::OnMouse(Kind kind, int x, int y, int button) {
    // SDL counts y downwards from the top. On a screen 1080 pixels high with 2 pixels per point, y
    // = 100 becomes 1080 - 200 = 880.
    const float2 position{float(x) * pixelsPerPoint, float(Screen::Size().y) - float(y) * pixelsPerPoint};
    // Moves first, because `PressPrimary` takes its press position from the pointer.
    MovePrimary(kMouse, position);
    if (kind != Kind::Move) {
        // SDL numbers left, middle and right 1 to 3; less `SDL_BUTTON_LEFT` they index both
        // `kMouseButtons` and `PointerButton`.
        Drive(kMouseButtons[button - SDL_BUTTON_LEFT], ButtonValue(kind == Kind::Down));
        if (button == SDL_BUTTON_LEFT)
            PressPrimary(kMouse, kind == Kind::Down);
    }
    pointerChanged.Raise({kind, PointerChange::kMouse, position, PointerButton(button - SDL_BUTTON_LEFT)});
}

void Input::OnFinger(Kind kind, std::int64_t id, float2 position) {
    if (kind == Kind::Down && (!touch_ || touch_->claimed)) {
        // The claimed finger may still be down. Without this release the new press would find
        // `isDown` already set and `wentDown` would stay false.
        if (touch_)
            PressPrimary(kTouchscreen, false);
        touch_ = Touch{id, position};
    }
    // Other fingers skip this block and reach listeners through `pointerChanged` alone.
    if (touch_ && touch_->id == id) {
        MovePrimary(kTouchscreen, position);
        if (kind != Kind::Move)
            PressPrimary(kTouchscreen, kind == Kind::Down);
        if (kind == Kind::Up) {
            // A tap is short and ends near where it began: with 2 pixels per point the limit is 20
            // pixels. It is pulsed after the press has been released.
            if (touch_->age <= kTapSeconds && Distance2D(position, touch_->origin) <= kTapRadiusPoints * pixelsPerPoint)
                Pulse("<Touchscreen>/primaryTouch/tap", ButtonValue(true));
            touch_.reset();
        }
    }
    pointerChanged.Raise({kind, id, position});
}

void Input::OnGamepad(const SDL_Event& event) {
    Devices& devices = *devices_;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // On arrival `which` is a device index, on removal an instance id, so the map is keyed by
        // the instance id.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
            devices.gamepads[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)].reset(pad);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        // Erasing closes the pad. The stick and button state is common to all pads, so it is
        // cleared even if another one is still connected.
        devices.gamepads.erase(event.cdevice.which);
        std::ranges::fill(devices.sticks, float2(0));
        std::ranges::fill(devices.dpad, false);
        controls_.Release(kGamepad);
        return advanced.Raise(0);
    case SDL_CONTROLLERAXISMOTION: {
        const int axis = event.caxis.axis;
        // The axes after the right stick are the triggers, which are not read.
        if (axis > SDL_CONTROLLER_AXIS_RIGHTY)
            return;
        float2& stick = devices.sticks[axis / 2];
        const float2 before = StickValue(stick);
        // Axes 0 and 1 belong to the left stick, 2 and 3 to the right; the remainder picks x or y.
        // SDL's y grows downwards, hence the negative divisor.
        stick[axis % 2] = float(event.caxis.value) / (axis % 2 == 0 ? SDL_JOYSTICK_AXIS_MAX : -SDL_JOYSTICK_AXIS_MAX);
        if (StickValue(stick) != before) // a resting stick's jitter must not undo the on-screen one
            Drive(axis / 2 == 0 ? "<Gamepad>/leftStick" : "<Gamepad>/rightStick", StickValue(stick));
        return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const int button = event.cbutton.button;
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        if (button == SDL_CONTROLLER_BUTTON_A || button == SDL_CONTROLLER_BUTTON_B)
            Drive(button == SDL_CONTROLLER_BUTTON_A ? kSubmit : kCancel, ButtonValue(down));
        if (button < SDL_CONTROLLER_BUTTON_DPAD_UP || button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
            return;
        auto& dpad = devices.dpad;
        // SDL numbers these four buttons in a row as up, down, left, right, the order of `dpad`.
        dpad[button - SDL_CONTROLLER_BUTTON_DPAD_UP] = down;
        return Drive("<Gamepad>/dpad", Normalized(float2(dpad[3] - dpad[2], dpad[0] - dpad[1])));
    }
    default:
        return;
    }
}

void Input::MovePrimary(std::string_view device, float2 position) {
    primary_.position = position;
    Drive(fmt::format("{}/position", device), position);
}

void Input::PressPrimary(std::string_view device, bool down) {
    if (down)
        primary_.pressPosition = primary_.position;
    // The flags are set only on a real change, so a repeated press or release does not count
    // twice.
    if (std::exchange(primary_.isDown, down) != down)
        (down ? primary_.wentDown : primary_.wentUp) = true;
    Drive(fmt::format("{}/press", device), ButtonValue(down));
}

void Input::Pulse(std::string_view path, float2 value) {
    Drive(path, value);
    // Actions see the value and then its return to zero as two separate changes, so a pulse can
    // start and cancel an action within one frame.
    Drive(path, {});
}

void Input::ReleaseEverything() {
    // Or-ed in, so that a release seen earlier in this frame is kept.
    primary_.wentUp |= std::exchange(primary_.isDown, false);
    touch_.reset();
    std::ranges::fill(devices_->sticks, float2(0));
    std::ranges::fill(devices_->dpad, false);
    controls_.Release("");
    advanced.Raise(0);
    pointerChanged.Raise({Kind::Lost, PointerChange::kMouse, primary_.position});
}

} // namespace Engine
