// The events that the window would send. Positions are screen pixels with y up; each event takes effect in the next
// frame. For whole gestures see Hands.h.
#pragma once

#include "engine/core/Math.h"

namespace Testing::Send {

using Engine::float2;

void MouseDown(float2 position);
void MouseMove(float2 position);
void MouseUp(float2 position);
/// Notches away from the user, wherever the mouse is.
void Wheel(int notches);

void FingerDown(int finger, float2 position);
void FingerMove(int finger, float2 position);
void FingerUp(int finger, float2 position);

/// By name: "W", "Return".
void KeyDown(const char* key);
void KeyUp(const char* key);
/// A gamepad's left stick, y up.
void LeftStick(float2 tilt);
void FocusLost();

} // namespace Testing::Send
