/*
 * Fetches an effect object from its pool, places it under the parent and starts it. The manager's
 * method only converts a world position to a local one and hands over to the free function.
 */
#include "game/services/EffectManager.h"

#include "engine/core/Error.h"

namespace QEL::inline Manager {

void PlayPooledEffect(std::string_view effectName, SceneObject& parent, float2 direction, float3 localPosition) {
    SceneObject* object = PoolManager::Instance()->Get(effectName, parent);
    if (!object)
        return;
    auto* effect = object->Get<IPlayEffect>();
    if (!effect)
        throw Error("the pool \"{}\" does not hold effects", effectName);
    // Set before the effect starts, because a reused object comes from the pool at its old world
    // position.
    object->localPosition = localPosition;
    effect->PlayEffect(direction);
}

void EffectManager::Play(std::string_view effectName, SceneObject& parent, float2 direction, float3 worldPosition) {
    const float3 local(parent.LocalToWorld().Inverse().Point(worldPosition), worldPosition.z - parent.Position().z);
    PlayPooledEffect(effectName, parent, direction, local);
}

} // namespace QEL::inline Manager
