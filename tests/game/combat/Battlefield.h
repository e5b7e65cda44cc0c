// The entity scene among its real neighbours, on an open map, with the least that can stand for a player and a bag.
#pragma once

#include "game/combat/EntityScene.h"
#include "game/combat/FlowFieldPathfinding.h"
#include "game/items/IPlayer.h"
#include "game/items/Samples.h"
#include "game/map/BuildingKinds.h"
#include "game/map/DynamicLogicManager.h"
#include "game/map/MyMap.h"
#include "game/scenes/Game.h"
#include "game/services/LoadRes.h"
#include "game/shell/GameManager.h"
#include "support/Environment.h"
#include "support/Frames.h"
#include "support/Gateway.h"

#include <gtest/gtest.h>

namespace Testing {

using namespace QEL;

// A player with a purse and a one-place sample bag. UseCoin takes the price off without asking and
// returns what is left, 5 - 3 = 2, so CheckCoin has to come first.
struct Purse : SampleBagOwner, InertCharacter, IPlayer {
    Purse() : SampleBagOwner(1) {}

    int coins = 0;

    int GetCoin() const override { return coins; }
    bool CheckCoin(int count) const override { return coins >= count; }
    int UseCoin(int count) override { return coins -= count; }

    int2 CurrentCell() const override { return {}; }
    void SetDirection(float2) override {}
};

// Fixture for tests of the whole entity scene. Construction sets up the map and the scene, but the
// flow field and the player's entity are ready only after Begin.
class Battlefield : public testing::Test {
protected:
    Battlefield() {
        RegisterDefinitionClasses(assets);
        Spawn<GameManager>().rendererCount = 0;
        Spawn<SaveLoadManager>();
        Spawn<DynamicLogicManager>();
        Spawn<MyMap>();
        // Init sets the map's size and so comes before the tiles. The 40 x 40 cells then all get a
        // base tile, and the entity scene is built last, on the finished map.
        MapData::Init(40, 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                MapData::Add(std::make_unique<MyTiled>(int2(x, y), "16px", MapLayerEnum::Base));
        stage.Kept().Instantiate("entities", BuildEntityScene);
    }

    /// Runs the start-up chain, and puts the player's entity on a cell.
    void Begin(int2 playerCell = {20, 20}) {
        // The event starts the chain, which needs some time to run. The field must report itself
        // ready before it is given the player's cell, and the player's CastTarget then names the
        // same grid entity as the field. A failed assertion leaves only this function, not the
        // test that called it.
        EventHandler::CallResSpawnDoneEvent();
        RunSeconds(0.4f);
        ASSERT_TRUE(Fields().IsInit());
        Fields().SetMainPlayer(playerCell);
        const Entity player = Gateway().MainPlayer();
        Gateway().SetData(player, CastTarget{.pos = {playerCell, 0}, .selfTargetGridEntity = Fields().mainPlayer});
    }

    static FlowFieldPathfinding& Fields() { return *FlowFieldPathfinding::Instance(); }

    // Places a shipped building by the name of its asset. If the map refuses it, the test is
    // marked as failed but goes on after the call.
    static void Build(int2 cell, const std::string& name = "Wall") {
        auto& building = LoadRes::Load<ArchitectureSO>("SO/Architectures/" + name + ".asset");
        ASSERT_TRUE(MyMap::Instance()->Place(building, cell, false));
    }

    AssetStore assets{ShippedAssets().string()};
    Stage stage;
    // Spawned by its initialiser, so after the stage above exists and before the constructor's
    // body adds the other services.
    Purse& purse = Spawn<Purse>();
};

} // namespace Testing
