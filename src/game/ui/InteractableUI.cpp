/*
 * Opens and closes a prompt that lives in the world, switching its whole object on and off with
 * it.
 */
#include "game/ui/InteractableUI.h"

#include "engine/canvas/Canvas.h"
#include "game/ui/TweenAnimation.h"
#include "game/ui/Window.h"

namespace QEL::inline UI {

void InteractableUI::Open() {
    UIBase::Open();
    Object().SetActive(true);
}

void InteractableUI::Close() {
    UIBase::Close();
    // Reset so that the next opening does not start from a changed scale.
    Object().scale = defaultScale;
    Object().SetActive(false);
}

InteractableUI& BuildInteractPrompt(SceneObject& parent) {
    auto& prompt = AddPanel<InteractableUI>(parent, InteractableUI::kFlag, Pinned(Anchor::kCenter, {20, 20}));
    SceneObject& object = prompt.Object();
    object.Add<Canvas>(Canvas::Space::World);
    object.SetSiblingIndex(0);
    object.SetActive(false);

    // The animation sits on a child, apart from the panel's own scale, which `Close` resets.
    auto& wobble = AddPicture(object, Fill(), "prompt").Object().Add<TweenAnimation>();
    wobble.animationType = TweenAnimation::AnimationType::Jelly;
    wobble.rangeScale = 0.7f;
    wobble.spaceTime = 0.8f;
    wobble.autoPlay = true;
    return prompt;
}

} // namespace QEL::inline UI
