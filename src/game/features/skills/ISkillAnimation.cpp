/*
 * Passes a hit from a cast object to its card. The card's caster is looked up at the moment of the
 * hit, so a shot in flight acts for whoever holds the card by then.
 */
#include "game/features/skills/ISkillAnimation.h"

#include "engine/scene/SceneObject.h"

namespace QEL::inline Animation {

bool ISkillAnimation::Strike(const SceneObject& reached, Camp camp) const {
    auto* character = reached.Get<ICharacter>();
    if (!buffSo || !character || character->GetCamp() != camp)
        return false;
    std::unique_ptr<DamageType> message = DamageType::Get();
    message->buff = buffSo;
    message->source = buffSo->caster;
    message->targets.emplace_back(character);
    buffSo->Damage(*message);
    // The message is handed back here, so Damage must not keep a reference to it.
    DamageType::Release(std::move(message));
    return true;
}

} // namespace QEL::inline Animation
