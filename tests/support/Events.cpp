/*
 * Builds SDL events by hand and feeds them straight to Input, without going through SDL's own
 * queue. The public functions choose the event type, and the helpers convert from screen pixels
 * with y up to the units SDL uses for that device.
 */
#include "support/Events.h"

#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"

#include <SDL.h>

using namespace Engine;

namespace Testing::Send {
namespace {

// SDL gives the mouse in window points with y down. With a height of 720 and 2 pixels per point,
// (100, 700) becomes (50, 10). Fractions are cut off by the conversion to int2.
int2 InWindow(float2 position) {
    return float2(position.x, float(Screen::Size().y) - position.y) / Input::Get().pixelsPerPoint;
}

void MouseButton(Uint32 type, float2 position) {
    const int2 point = InWindow(position);
    Input::Get().Feed({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = point.x, .y = point.y}});
}

void Finger(Uint32 type, int finger, float2 position) {
    // Touches are fractions of the window, again with y down: a y of 540 on a height of 720 is
    // 0.75 and is sent as 0.25.
    const float2 fraction = position / float2(Screen::Size());
    Input::Get().Feed(
        {.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = fraction.x, .y = 1 - fraction.y}});
}

void Key(Uint32 type, const char* name) {
    Input::Get().Feed({.key = {.type = type, .keysym = {.scancode = SDL_GetScancodeFromName(name)}}});
}

void Axis(Uint8 axis, float tilt) {
    // The tilt has to lie between -1 and 1, where 1 becomes 32767, the largest Sint16.
    const auto value = Sint16(tilt * SDL_JOYSTICK_AXIS_MAX);
    Input::Get().Feed({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = axis, .value = value}});
}

} // namespace

void MouseDown(float2 position) {
    MouseButton(SDL_MOUSEBUTTONDOWN, position);
}

void MouseMove(float2 position) {
    const int2 point = InWindow(position);
    Input::Get().Feed({.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}});
}

void MouseUp(float2 position) {
    MouseButton(SDL_MOUSEBUTTONUP, position);
}

void Wheel(int notches) {
    Input::Get().Feed({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}});
}

void FingerDown(int finger, float2 position) {
    Finger(SDL_FINGERDOWN, finger, position);
}

void FingerMove(int finger, float2 position) {
    Finger(SDL_FINGERMOTION, finger, position);
}

void FingerUp(int finger, float2 position) {
    Finger(SDL_FINGERUP, finger, position);
}

void KeyDown(const char* key) {
    Key(SDL_KEYDOWN, key);
}

void KeyUp(const char* key) {
    Key(SDL_KEYUP, key);
}

void LeftStick(float2 tilt) {
    Axis(SDL_CONTROLLER_AXIS_LEFTX, tilt.x);
    // SDL's stick axis grows downwards, so up, a tilt of 1, is sent as -32767.
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -tilt.y);
}

void FocusLost() {
    Input::Get().Feed({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
}

} // namespace Testing::Send
