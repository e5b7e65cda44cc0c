// The battleground with the player in it, and the panels and managers that the player talks to.
#pragma once

#include "engine/input/Action.h"
#include "game/battle/Battleground.h"
#include "game/items/Samples.h"
#include "game/map/LogicClasses.h"
#include "game/map/UpdateTileColliders.h"
#include "game/player/BuildPlayer.h"
#include "game/player/MapItemManager.h"
#include "game/player/MapResourceLogic.h"
#include "game/services/SoundManager.h"
#include "game/ui/DieUI.h"
#include "game/ui/EnemyHpUI.h"
#include "game/ui/InteractableUI.h"
#include "game/ui/UIManager.h"

namespace QEL {

class Farmyard : public Battleground {
protected:
    Farmyard() {
        LogicClasses::Register<MapResourceLogic>("MapResource");
        GameManager::Instance()->updateTileColliders = Spawn<UpdateTileColliders>();
        BuildEnemyHpPanel(stage.Kept());
        Spawn<UIManager>();
        Spawn<SoundManager>();
        RunFrames(1);
    }

    /// `name` is below "SO/", such as "Resources/Tree".
    void Put(const std::string& name, int2 cell) {
        ASSERT_TRUE(MyMap::Instance()->Place(assets.Load<ArchitectureSO>("SO/" + name + ".asset"), cell, false));
    }

    /// As the keys report it: once, when it changes.
    void Steer(float2 direction) {
        player.OnPlayerInput({direction == float2(0) ? ActionPhase::Canceled : ActionPhase::Performed, direction});
    }

    void Walk(float2 direction, float seconds) {
        Steer(direction);
        RunSeconds(seconds);
    }

    MyInventory& bag = Spawn<SampleBagOwner>().bag;
    MapItemManager& pickups = Spawn<MapItemManager>();
    InteractableUI& prompt = BuildInteractPrompt(stage.Kept());
    DieUI& deathScreen = BuildDeathScreen(stage.Kept());
    MyPlayer& player = BuildPlayer(stage.Kept(), {5, 5});
    ItemSO& wood = assets.Load<ItemSO>("SO/Items/Wood.asset");
};

} // namespace QEL
