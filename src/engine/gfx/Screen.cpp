/*
 * Holds the size of the screen. `SetSize` raises each side to at least 1, which keeps `Aspect`
 * from dividing by zero.
 */
#include "engine/gfx/Screen.h"

namespace Engine::Screen {
namespace {

int2 screenSize = kDefaultSize;

} // namespace

int2 Size() {
    return screenSize;
}

float Aspect() {
    return float(screenSize.x) / float(screenSize.y);
}

Rect SafeArea() {
    return {{}, screenSize};
}

void SetSize(int2 size) {
    screenSize = glm::max(size, 1);
}

} // namespace Engine::Screen
