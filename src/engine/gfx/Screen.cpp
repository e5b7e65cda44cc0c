#include "engine/gfx/Screen.h"

namespace Engine::Screen {
namespace {

int2 screenSize = kDefaultSize;
Rect safeArea{{}, kDefaultSize};

} // namespace

int2 Size() {
    return screenSize;
}

float Aspect() {
    return float(screenSize.x) / float(screenSize.y);
}

Rect SafeArea() {
    return safeArea;
}

void SetSize(int2 size) {
    screenSize = glm::max(size, 1);
    safeArea = {{}, screenSize};
}

void SetSafeArea(Rect area) {
    safeArea = area;
}

} // namespace Engine::Screen
