/*
 * Builds a round button on a new child object named after its icon, with separate art for rest and
 * press.
 */
#include "game/ui/ButtonEvent.h"

#include "game/ui/Widgets.h"

namespace QEL::inline UI {

ButtonEvent& AddHoldButton(SceneObject& parent, Placement place, std::string_view icon) {
    SceneObject& object = parent.AddChild(std::string(icon));
    AddIcon(object, Pinned(Anchor::kCenter, {16, 16}), &Theme::Art(icon));
    return object.Add<ButtonEvent>(place, &Theme::Art("round_button"), &Theme::Art("round_button_pressed"));
}

} // namespace QEL::inline UI
