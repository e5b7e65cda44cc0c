/*
 * Plants timed events in an animator's clips and passes them on by name. At the start each
 * configured block becomes an event on its clip, and when that fires, its name goes as a message
 * to the parent object.
 */
#include "game/player/CharacterAnimatorEvent.h"

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace QEL::inline Animation {

void CharacterAnimatorEvent::AddAnimationEvent(std::string_view clipName, std::string eventFunctionName, float time) {
    AnimationClip* clip = GetAnimationClip(clipName);
    if (!clip)
        throw Error("the animator of \"{}\" has no clip \"{}\"", Object().name, clipName);
    // The callback owns its copy of the name but holds only a pointer to this component, which
    // must therefore outlive the event.
    clip->events.push_back({time, [this, name = std::move(eventFunctionName)] { OnEvent(name); }});
}

AnimationClip* CharacterAnimatorEvent::GetAnimationClip(std::string_view clipName) const {
    // `std::tolower` is undefined for negative values, hence the unsigned parameter.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (Animator::State& state : Object().Get<Animator>()->States())
        if (std::ranges::equal(state.clip.name, clipName, {}, lower, lower))
            return &state.clip;
    return nullptr;
}

void CharacterAnimatorEvent::OnEvent(std::string_view eventName) const {
    Object().Parent()->Send(eventName);
}

void CharacterAnimatorEvent::OnStart() {
    for (const animationEventBlock& block : eventBlocks)
        AddAnimationEvent(block.clipName, block.eventName, block.firedEventTile);
}

} // namespace QEL::inline Animation
