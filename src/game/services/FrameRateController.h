// Sets how many frames a second the application aims for.
#pragma once

#include "engine/scene/Stage.h"

namespace Other {

class FrameRateController : public Engine::Component {
public:
    int targetFrameRate = 60;

    void ChangeFrameRate(int newFrameRate) { Engine::Stage::Get().targetFrameRate = newFrameRate; }

private:
    void OnStart() override { ChangeFrameRate(targetFrameRate); }
};

} // namespace Other
