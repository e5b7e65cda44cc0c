// The surface that is drawn to, in its own pixels (not the window's points), with the origin at the lower left.
#pragma once

#include "engine/core/Math.h"

namespace Engine::Screen {

constexpr int2 kDefaultSize{1280, 720};

int2 Size();
float Aspect();
/// The part that nothing covers: in a desktop window, all of it.
Rect SafeArea();

/// For whoever owns the window.
void SetSize(int2 size);

} // namespace Engine::Screen
