// A selection marker that can be put anywhere on the map.
#pragma once

#include "engine/gfx/SpriteRenderer.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline Other {

class Select : public SceneSingleton<Select> {
public:
    explicit Select(SpriteRenderer& marker) : marker_(marker) {}

    Color showColor{1, 1, 1, 1};
    Color hideColor{1, 1, 1, 0};

    void Show(float3 pos) {
        marker_.color = showColor;
        Object().SetPosition(pos);
    }

    void Hide() { marker_.color = hideColor; }

private:
    void OnCreate() override { Hide(); }

    SpriteRenderer& marker_;
};

} // namespace QEL::inline Other
