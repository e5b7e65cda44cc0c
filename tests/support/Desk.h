// Everything that an interface needs, without a window: the shipped assets, input, and a stage with one canvas.
#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/gfx/Screen.h"
#include "support/Environment.h"
#include "support/Frames.h"
#include "support/Hands.h"

namespace Testing {

struct Desk {
    Desk() { screen.Add<Engine::Canvas>(); }
    ~Desk() { Engine::Screen::SetSize(Engine::Screen::kDefaultSize); }

    Engine::AssetStore assets{ShippedAssets()};
    Engine::Input input;
    Engine::PointerRouter pointers;
    Engine::Stage stage;
    Engine::SceneObject& screen = stage.Kept().AddChild("screen");
};

} // namespace Testing
