// A bystander who shows an icon while the player could talk to it, but has nothing to say.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/services/Prelude.h"

namespace QEL::inline NPC {

class Npc : public Component {
public:
    /// The icon hangs below this object.
    explicit Npc(SceneObject& interactableIcon) : interactableIcon_(interactableIcon) {}

    void BeforeInteract() { interactableIcon_.SetActive(true); }
    void StopInteract() { interactableIcon_.SetActive(false); }
    void Interact() {}

private:
    SceneObject& interactableIcon_;
};

} // namespace QEL::inline NPC
