/*
 * Assembles the game's windows under one parent object by calling one builder for each. The order
 * of the calls is the stacking order, so moving a call changes which window covers which. The hot
 * bar is only passed through to the bag's builder.
 */
#include "game/features/bag/BagUI.h"
#include "game/features/devices/MagicDeviceInfoUI.h"
#include "game/features/farming/MapInfoUI.h"
#include "game/features/furnace/AutoCraftUI.h"
#include "game/features/pasture/PastureUI.h"
#include "game/features/shop/ShopUI.h"
#include "game/features/storage/BoxUI.h"
#include "game/features/workbench/CraftUI.h"
#include "game/scenes/MainScene.h"
#include "game/ui/DieUI.h"
#include "game/ui/EnemyHpUI.h"
#include "game/ui/Hud1UI.h"
#include "game/ui/InteractableUI.h"

namespace QEL {

void BuildPanels(SceneObject& panels, const HotInventory& hotBar) {
    BuildInteractPrompt(panels);
    BuildEnemyHpPanel(panels);
    BuildMapInfoPanel(panels);

    // The buildings' windows.
    BuildShopPanel(panels);
    BuildBoxPanel(panels);
    BuildFurnacePanel(panels);
    BuildWorkbenchPanel(panels);
    BuildMagicDevicePanel(panels);
    BuildPasturePanel(panels);

    // The bag can be opened over any of them.
    BuildBagPanel(panels, hotBar);

    // These come last so that a notice, and above it the death screen, lies over every other
    // window.
    BuildNoticePanel(panels);
    BuildDeathScreen(panels);
}

} // namespace QEL
