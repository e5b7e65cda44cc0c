// Plays pooled visual effects.
#pragma once

#include "game/services/PoolManager.h"

namespace QEL::inline Interface {

class IPlayEffect {
public:
    virtual void PlayEffect(float2 direction) = 0;

protected:
    virtual ~IPlayEffect() = default;
};

} // namespace QEL::inline Interface

namespace QEL::inline Manager {

/// Takes the effect from its pool and plays it at a position local to `parent`. An unknown name plays nothing.
void PlayPooledEffect(std::string_view effectName, SceneObject& parent, float2 direction, float3 localPosition);

class EffectManager : public SceneSingleton<EffectManager> {
public:
    void Play(std::string_view effectName, SceneObject& parent, float2 direction, float3 worldPosition);
};

} // namespace QEL::inline Manager
