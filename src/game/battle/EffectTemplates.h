// What the pooled effects look like: one builder for each row of the pool table.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/gfx/SpriteAtlas.h"
#include "game/services/PoolManager.h"

namespace QEL::inline Other::PoolKey {

constexpr std::string_view Swing = "effect1", HealEffect = "HealEffect";

} // namespace QEL::inline Other::PoolKey

namespace QEL::inline Effect {

void BuildHitEffect(SceneObject& object);   // PoolKey::Hit
void BuildDigEffect(SceneObject& object);   // PoolKey::DigEffect
void BuildDieEffect(SceneObject& object);   // PoolKey::DieEffect
void BuildSwingEffect(SceneObject& object); // PoolKey::Swing
void BuildHealEffect(SceneObject& object);  // PoolKey::HealEffect

/// Makes a dig effect throw splinters of wood, or else chips of stone.
void ChooseChips(SceneObject& digEffect, bool wooden);

const SpriteAtlas& EffectAtlas();

/// A child at `offset` that plays unlit frames in a state named "effect".
Animator& AddFlipBook(SceneObject& object, std::vector<const Sprite*> frames, float2 offset = {}, bool loop = false);

} // namespace QEL::inline Effect
