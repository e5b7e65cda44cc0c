// Slides the picture of its object's sprite renderer at a steady speed, wrapping round.
#pragma once

#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

class UVscroll : public Engine::Component {
public:
    /// Whole pictures a second.
    float scrollSpeedX = 0.5f, scrollSpeedY = 0.5f;

private:
    void OnStart() override { rend_ = Object().Get<Engine::SpriteRenderer>(); }
    void OnFrame() override {
        if (rend_)
            rend_->textureOffset = Engine::float2(scrollSpeedX, scrollSpeedY) * float(Engine::Time::Now());
    }

    Engine::Handle<Engine::SpriteRenderer> rend_;
};
