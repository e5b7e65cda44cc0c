// An empty map with the shipped assets and the services that characters need, but no window.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/canvas/Label.h"
#include "engine/physics/Physics.h"
#include "game/battle/CombatText.h"
#include "game/battle/CombatTextManager.h"
#include "game/battle/EffectTemplates.h"
#include "game/features/skills/AutoParticleSkillAnim.h"
#include "game/features/skills/BulletAnimation.h"
#include "game/features/skills/SkillClasses.h"
#include "game/items/ItemClasses.h"
#include "game/map/BuildingKinds.h"
#include "game/map/DynamicLogicManager.h"
#include "game/map/MyMap.h"
#include "game/player/Character.h"
#include "game/player/ItemBlockComponent.h"
#include "game/services/PhysicsLayers.h"
#include "game/shell/GameManager.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace QEL {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class Battleground : public testing::Test {
protected:
    static constexpr int kMapSide = 20;

    Battleground() {
        RegisterItemClasses(assets);
        RegisterMapClasses(assets);
        RegisterSkillClasses(assets);

        auto& game = Spawn<GameManager>();
        game.renderParent = game.spawnParentEnemy = game.Object();
        Spawn<PoolManager>(std::vector<PoolManager::Pool>{{PoolKey::CombatText, 1, BuildCombatText},
                                                          {PoolKey::Hit, 1, BuildHitEffect},
                                                          {PoolKey::DigEffect, 1, BuildDigEffect},
                                                          {PoolKey::DieEffect, 1, BuildDieEffect},
                                                          {PoolKey::Swing, 1, BuildSwingEffect},
                                                          {PoolKey::HealEffect, 1, BuildHealEffect},
                                                          {PoolKey::MagicFire, 1, BuildMagicFire},
                                                          {PoolKey::Nova, 1, BuildNova},
                                                          {PoolKey::Item, 1, BuildPickup}});
        Spawn<CombatTextManager>();
        Spawn<DynamicLogicManager>();
        Spawn<MyMap>();
        MapData::Init(kMapSide, kMapSide);
    }

    /// A character with 100 hit points, unless `stats` says otherwise, and no picture.
    Character& AddFighter(float2 position, Camp camp = Camp::Enemy, StatGroup stats = {}) {
        stats.AddStat({StatEnum::Hp, 100});
        SceneObject& object = stage.Kept().AddChild("fighter", {position, 0});
        object.Add<CircleCollider>(0.25f).layer = PhysicsLayers::kCharacters;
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
        stage.Kept().FindInTree([&](const SceneObject& object) {
            if (object.name == poolKey && object.IsActive())
                found.push_back(const_cast<SceneObject*>(&object));
            return false;
        });
        return found;
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const SceneObject* object : Showing(PoolKey::CombatText))
            texts.push_back(object->Get<CombatText>()->text.Text());
        return texts;
    }

    AssetStore assets{ShippedAssets()};
    Audio audio;
    Stage stage;
    Physics physics{stage};
};

} // namespace QEL
