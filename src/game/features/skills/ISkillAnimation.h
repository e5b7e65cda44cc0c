// What a card sends out when it is cast: a pooled object that applies the card's damage to one side.
#pragma once

#include "game/features/skills/SkillBuffSO.h"

namespace QEL::inline Animation {

class ISkillAnimation {
public:
    /// Null while it lies in its pool.
    SkillBuffSO* buffSo = nullptr;

    virtual void Play(SkillBuffSO& card, float3 caster, float3 target, Camp camp, float speed) = 0;
    /// Returns it to its pool.
    virtual void DoDestroy() = 0;

protected:
    virtual ~ISkillAnimation() = default;

    /// False, and nothing happens, unless the object is a character of that side.
    bool Strike(const SceneObject& reached, Camp camp) const;
};

} // namespace QEL::inline Animation
