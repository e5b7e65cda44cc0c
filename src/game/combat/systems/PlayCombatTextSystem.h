// Animates damage numbers: they spring from twice their size to their own, and rise faster and faster.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/Components.h"
#include "game/combat/EasingFunctions.h"

namespace QEL::inline Battle {

class PlayCombatTextSystem : public System {
public:
    PlayCombatTextSystem() : System("PlayCombatTextSystem") {}

private:
    static constexpr float kSpringSeconds = 0.4f;
    static constexpr float kRiseSpeed = 3; // when the spring has settled

    void OnUpdate(World& world) override {
        const auto playCombatTextJob = [&world](const Timer& timer, TextRTS& text, LocalTransform& transform) {
            const float age = float(world.ElapsedTime() - timer.fixedTime) / kSpringSeconds;
            const float spring = EasingFunctions::Ease(EaseType::ElasticOut, age);
            transform.scale = spring;
            text.scale = float2(2 - spring);
            text.wpos.y += kRiseSpeed * (EasingFunctions::Ease(EaseType::Linear, age) * world.DeltaTime());
        };
        world.Select<const Timer, TextRTS, LocalTransform>().With<CombatTextTag>().ForEachParallel(playCombatTextJob);
    }
};

} // namespace QEL::inline Battle
