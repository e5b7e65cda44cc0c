/*
 * Assembles the effect objects that the pools hold. The animated ones share AddFlipBook, which
 * puts the picture on a child and returns its animator; the builder then adds a component that
 * knows the pool key. The dig effect uses two particle systems instead, and ChooseChips changes
 * the frames of one of them afterwards.
 */
#include "game/battle/EffectTemplates.h"

#include "engine/anim/FlipBook.h"
#include "engine/anim/ParticleSystem.h"
#include "game/battle/PooledEffects.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Effect {
namespace {

/// Characters and tiles stand on their position; what happens to them happens at about this height.
constexpr float2 kChest{0, 0.4f};

void BuildOneShot(SceneObject& object, std::string_view strip, std::string_view poolKey) {
    object.Add<AutoAnimation>(AddFlipBook(object, EffectAtlas().Frames(strip), kChest), poolKey);
}

} // namespace

void BuildHitEffect(SceneObject& object) {
    BuildOneShot(object, "hit", PoolKey::Hit);
}

// The impact flash is added before the chips, and ChooseChips relies on that order. AutoParticle
// is given the chips, whose lifetime of 0.42 outlasts the flash's 0.3.
void BuildDigEffect(SceneObject& object) {
    SceneObject& impact = object.AddChild("impact", {0, 0.2f, 0});
    impact.Add<ParticleSystem>(
        ParticleSystem::Emitter{.frames = EffectAtlas().Frames("dig"), .burst = 1, .lifetime = 0.3f});
    auto& chips = impact.Add<ParticleSystem>(ParticleSystem::Emitter{.frames = EffectAtlas().Frames("chip"),
                                                                     .material = SpriteMaterial::Lit,
                                                                     .burst = 5,
                                                                     .lifetime = 0.42f,
                                                                     .radius = 0.15f,
                                                                     .minSpeed = 3,
                                                                     .maxSpeed = 5,
                                                                     .spread = 50,
                                                                     .gravity = 22});
    object.Add<AutoParticle>(chips, PoolKey::DigEffect);
}

void ChooseChips(SceneObject& digEffect, bool wooden) {
    // Takes the last particle system in the tree to be the chips, so a system added after them in
    // BuildDigEffect would be changed instead.
    digEffect.GetAllInTree<ParticleSystem>().back()->SetFrames(EffectAtlas().Frames(wooden ? "splinter" : "chip"));
}

void BuildDieEffect(SceneObject& object) {
    BuildOneShot(object, "die", PoolKey::DieEffect);
}

void BuildSwingEffect(SceneObject& object) {
    auto& effect = object.Add<EffectAnimation>(PoolKey::Swing);
    // AddFlipBook adds a single state, so the front one is the swing. The clip is held by
    // reference because the event must go into the animator's own clip.
    AnimationClip& clip = AddFlipBook(object, EffectAtlas().Frames("swing")).States().front().clip;
    // Placed at the clip's full length, the event marks the end of the swing. It holds a reference
    // to the effect component, which must live as long as the clip.
    clip.events.push_back({clip.length, [&effect] { effect.OnAnimationFinish(); }});
}

void BuildHealEffect(SceneObject& object) {
    BuildOneShot(object, "heal", PoolKey::HealEffect);
}

const SpriteAtlas& EffectAtlas() {
    return LoadRes::Load<SpriteAtlas>("Sprite/Effects.spriteatlasv2");
}

Animator& AddFlipBook(SceneObject& object, std::vector<const Sprite*> frames, float2 offset, bool loop) {
    // The offset goes on a child, so the object's own position stays free for whoever places the
    // effect.
    SceneObject& picture = object.AddChild("picture", {offset, 0});
    // The renderer starts without a sprite; the clip made for it below supplies the frames.
    auto& renderer = picture.Add<SpriteRenderer>(nullptr, SpriteMaterial::Unlit);
    auto& animator = picture.Add<Animator>();
    animator.AddState(FlipBook{.frames = std::move(frames), .loop = loop}.ClipFor(renderer, "effect"));
    return animator;
}

} // namespace QEL::inline Effect
