// A bar whose losses linger for a moment as a pale trail. Values are fractions of a full bar.
#pragma once

#include "engine/canvas/Picture.h"
#include "game/services/Prelude.h"

namespace QEL::inline UI {

class HealthBar : public Component {
public:
    HealthBar(Picture& front, Picture& trail) : bar(front), bufferBar(trail) {}

    Picture& bar;
    Picture& bufferBar;
    float duration = 0.1f;

    void Play(float end, float start);
    void SetValue(float current);

private:
    TweenHandle trail_;
};

/// About 10 high, and full at first.
HealthBar& AddHealthBar(SceneObject& parent, Placement place, Color color);

} // namespace QEL::inline UI
