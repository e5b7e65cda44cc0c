/*
 * Emits particles and draws them from their age. A particle keeps only its start, velocity and
 * birth, so its place is worked out anew at each draw and no step has to move it. Enabling clears
 * everything and throws the burst; `Simulate` adds the stream and removes the expired.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

float2 Heading(float degrees) {
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

} // namespace

void ParticleSystem::Simulate(float seconds) {
    if (!running_)
        return;
    time_ += seconds;
    // Catches up on all particles due by now, each with its exact birth time. At a rate of 10 and
    // a time of 0.25, those born at 0, 0.1 and 0.2 exist. A rate of 0 never enters the loop, so
    // nothing is divided by it.
    while (float(streamed_) < std::min(time_, emitter_.duration) * emitter_.rate)
        Emit(float(streamed_++) / emitter_.rate);
    std::erase_if(particles_, [&](const Particle& each) { return time_ - each.birth >= emitter_.lifetime; });

    // Once this is false, `Simulate` returns at its top, so `stopped` is raised once per run.
    running_ = time_ < emitter_.duration || !particles_.empty();
    if (!running_)
        stopped.Raise();
}

void ParticleSystem::Draw(QuadBatch& batch) {
    batch.style = StyleOf(emitter_.material, Depth());
    const Affine place = Object().LocalToWorld();
    const auto& frames = emitter_.frames;
    for (const Particle& particle : particles_) {
        const float age = std::max(time_ - particle.birth, 0.0f);
        const float2 local = particle.start + particle.velocity * age - float2(0, emitter_.gravity * age * age / 2);
        const auto frame = std::size_t(age / emitter_.lifetime * float(frames.size()));
        batch.AddSprite(*frames[std::min(frame, frames.size() - 1)], {.origin = place.Point(local)});
    }
}

void ParticleSystem::OnEnable() {
    particles_.clear();
    time_ = 0;
    streamed_ = 0;
    running_ = true;
    for (int i = 0; i < emitter_.burst; ++i)
        Emit(0);
}

void ParticleSystem::Emit(float birth) {
    const float2 place = random_.NextFloat2(), launch = random_.NextFloat2();
    // The square root spreads the starts evenly over the disc; without it they would crowd at the
    // centre.
    const float2 start = Heading(place.x * 360) * std::sqrt(place.y) * emitter_.radius;
    const float2 velocity = Heading(emitter_.heading + (launch.x * 2 - 1) * emitter_.spread) *
                            glm::mix(emitter_.minSpeed, emitter_.maxSpeed, launch.y);
    particles_.push_back({start, velocity, birth});
}

} // namespace Engine
