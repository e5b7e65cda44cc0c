// Throws small sprites about. They keep their place relative to the object, and start afresh whenever it is enabled.
#pragma once

#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"

namespace Engine {

class ParticleSystem : public Drawable {
public:
    struct Emitter {
        /// At least one; a particle runs through them in the course of its life.
        std::vector<const Sprite*> frames;
        SpriteMaterial material = SpriteMaterial::Unlit;
        /// Particles at the start, and then a second for `duration` seconds, which may be infinite.
        int burst = 0;
        float rate = 0, duration = 0;
        float lifetime = 1;
        /// Particles start within this distance of the object.
        float radius = 0;
        float minSpeed = 0, maxSpeed = 0;
        /// Degrees: particles leave within `spread` to either side of `heading`.
        float heading = 90, spread = 180;
        float gravity = 0;
    };

    explicit ParticleSystem(Emitter emitter) : Drawable(DrawPass::Sprites), emitter_(std::move(emitter)) {}

    /// Raised once the emitter has finished and its last particle is gone.
    Event<> stopped;

    void SetFrames(std::vector<const Sprite*> frames) { emitter_.frames = std::move(frames); }
    /// Moves on by that many seconds at once.
    void Simulate(float seconds);

    void Draw(QuadBatch& batch) override;

private:
    struct Particle {
        float2 start, velocity;
        float birth;
    };

    void OnEnable() override;
    void OnFrame() override { Simulate(Time::Delta()); }

    void Emit(float birth);

    Emitter emitter_;
    std::vector<Particle> particles_;
    /// Its own, so that what is merely seen does not change the game's rolls.
    Xorshift random_ = Xorshift::FromIndex(0);
    float time_ = 0;
    int streamed_ = 0;
    bool running_ = false;
};

} // namespace Engine
