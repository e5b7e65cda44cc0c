// What the interact button would act on, and the prompt that says so.
#pragma once

#include "game/map/ILogicBase.h"

namespace QEL::inline Player {

class InteractionFocus {
public:
    /// Nearer than this to an empty faced cell, the target is kept: it was only a shuffle, not a turn.
    static constexpr float kExitInteractableDistance = 0.6f;

    /// Null once the object has been disposed.
    ILogicBase* Target() const { return target_; }

    void Update(float2 position, int2 facedCell);
    /// Tells the target that the player has left, and hides the prompt.
    void Release();

private:
    Handle<ILogicBase> target_;
};

} // namespace QEL::inline Player
