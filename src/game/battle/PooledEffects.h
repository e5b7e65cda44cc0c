// One-shot effects that go back to their pool by themselves. None of them chooses what it shows: see
// `EffectTemplates.h`.
#pragma once

#include "game/services/EffectManager.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace QEL::inline Animation {

/// Ends with the first clip of an animator, unless that clip has events of its own.
class AutoAnimation : public Component {
public:
    AutoAnimation(Animator& animator, std::string_view key) : poolKey(key), animator_(animator) {}

    std::string poolKey;
    std::string stateName = "effect";
    /// The part of the clip after which it ends.
    float eventTimeRate = 1;

    void OnAnimationEvent();

private:
    void OnCreate() override;
    void OnEnable() override;

    Animator& animator_;
};

/// Ends when a particle system stops.
class AutoParticle : public Component {
public:
    AutoParticle(ParticleSystem& particles, std::string_view key) : poolKey(key), particleSystem_(particles) {}

    std::string poolKey;

    virtual void OnEffectStopped();

private:
    void OnCreate() override;

    ParticleSystem& particleSystem_;
};

} // namespace QEL::inline Animation

namespace QEL::inline Effect {

/// Ends when an event of its clip says so. It faces the way that its parent does.
class EffectAnimation : public Component, public IPlayEffect, public IPoolEvent {
public:
    explicit EffectAnimation(std::string_view key) : poolkey(key) {}

    std::string poolkey;

    void PlayEffect(float2 /*direction*/) override {}
    void OnAnimationFinish();
    void OnPoolRelese() override { Object().scale = float3(1); }
};

} // namespace QEL::inline Effect
