// An empty map with the shipped assets and the services that characters need, but no window.
#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Label.h"
#include "engine/physics/Physics.h"
#include "game/battle/CombatText.h"
#include "game/battle/CombatTextManager.h"
#include "game/battle/EffectTemplates.h"
#include "game/features/skills/AutoParticleSkillAnim.h"
#include "game/features/skills/BulletAnimation.h"
#include "game/map/BuildingKinds.h"
#include "game/map/DynamicLogicManager.h"
#include "game/map/MyMap.h"
#include "game/player/Character.h"
#include "game/player/ItemBlockComponent.h"
#include "game/scenes/Game.h"
#include "game/scenes/MainScene.h"
#include "game/services/PhysicsLayers.h"
#include "game/shell/GameManager.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace QEL {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Fixture for tests with real characters. The members supply assets, sound, stage and physics; the
// constructor's body then adds the services, and AddFighter the characters. A test moves time on
// by itself.
class Battleground : public testing::Test {
protected:
    static constexpr int kMapSide = 20;

    Battleground() {
        RegisterDefinitionClasses(assets);

        auto& game = Spawn<GameManager>();
        game.renderParent = game.spawnParentEnemy = game.Object();
        std::vector<PoolManager::Pool> pools = PoolTable();
        for (PoolManager::Pool& pool : pools)
            pool.size = 1; // so that what goes back is the next to be taken
        // The manager is given the table after the sizes have been cut to 1; a change to `pools`
        // must come before this line.
        Spawn<PoolManager>(pools);
        Spawn<CombatTextManager>();
        Spawn<DynamicLogicManager>();
        Spawn<MyMap>();
        MapData::Init(kMapSide, kMapSide);
    }

    /// A character with 100 hit points, unless `stats` says otherwise, and no picture.
    Character& AddFighter(float2 position, Camp camp = Camp::Enemy, StatGroup stats = {}) {
        // The default is added after the caller's stats, so a test that passes Hp 0 relies on
        // AddStat to leave that entry as it is.
        stats.AddStat({StatEnum::Hp, 100});
        SceneObject& object = stage.Kept().AddChild("fighter", {position, 0});
        object.Add<CircleCollider>(0.25f).layer = PhysicsLayers::kCharacters;
        // The body, animator and child objects are made first because the character is constructed
        // from them. The braces also fix their order of creation, from left to right.
        const Character::Parts parts{object.Add<RigidBody>(), object.Add<Animator>(), object.AddChild("render"),
                                     object.AddChild("select")};
        auto& fighter = object.Add<Character>(parts, stats);
        fighter.SetCamp(camp);
        return fighter;
    }

    static float HpOf(ICharacter& character) { return character.GetStatGroup().GetValue(StatEnum::Hp); }

    /// The objects of a pool that are in use.
    std::vector<SceneObject*> Showing(std::string_view poolKey) {
        std::vector<SceneObject*> found;
        // Looks only below the stage's kept root and relies on pooled objects being named after
        // their pool's key. What has gone back to the pool is inactive and is passed over.
        stage.Kept().FindInTree([&](const SceneObject& object) {
            if (object.name == poolKey && object.IsActive())
                found.push_back(const_cast<SceneObject*>(&object));
            // Reporting no match keeps the search going, so that it visits the whole tree and does
            // not end at the first hit.
            return false;
        });
        return found;
    }

    // What the combat texts now in use say, in tree order; empty once they have gone back to their
    // pool.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const SceneObject* object : Showing(PoolKey::CombatText))
            texts.push_back(object->Get<CombatText>()->text.Text());
        return texts;
    }

    // The order of these members matters. Physics takes the stage and so must follow it, and as
    // destruction runs backwards, physics goes before the stage, and the stage before sound and
    // assets.
    AssetStore assets{ShippedAssets()};
    Audio audio;
    Stage stage;
    Physics physics{stage};
};

} // namespace QEL
