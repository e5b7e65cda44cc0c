// Sits beside a character's animator, and sends messages up to the character at moments of its clips.
#pragma once

#include "engine/anim/Animator.h"
#include "game/services/Prelude.h"

namespace QEL::inline Animation {

struct animationEventBlock {
    std::string clipName, eventName;
    /// Seconds into the clip.
    float firedEventTile = 0;
};

class CharacterAnimatorEvent : public Component {
public:
    /// Added to the clips at the start.
    std::vector<animationEventBlock> eventBlocks;

    /// An unknown clip is an error.
    void AddAnimationEvent(std::string_view clipName, std::string eventFunctionName, float time);
    /// Ignores letter case; null when there is none.
    AnimationClip* GetAnimationClip(std::string_view clipName) const;
    void OnEvent(std::string_view eventName) const;

private:
    void OnStart() override;
};

} // namespace QEL::inline Animation
