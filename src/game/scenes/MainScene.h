// The game scene and the pieces that it is assembled from.
#pragma once

#include "game/services/PoolManager.h"

namespace Engine {
class Label;
class Picture;
} // namespace Engine

namespace QEL::inline Inventory {
class HotInventory;
}
namespace QEL::inline Player {
class MyPlayer;
}

namespace QEL {

/// Everything hangs under the game manager's object, and so survives the portals' scene switches.
void BuildMainScene(SceneObject& scene);

/// What the clock and the waves write to.
struct Hud {
    Picture& dayBar;
    Label& countdown;
    Label& monsterLevel;
};

/// The gauges and buttons round the edge of the screen.
Hud BuildHud(SceneObject& ui, MyPlayer& player);
/// Every window, from the bottom of the pile to the top.
void BuildPanels(SceneObject& panels, const HotInventory& hotBar);
/// The grid and the preview in the world, and the hint on the screen.
void BuildBuildMode(SceneObject& world, SceneObject& screen);

std::vector<PoolManager::Pool> PoolTable();

} // namespace QEL
