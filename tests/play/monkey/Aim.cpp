/*
 * Picks the screen points for the monkey's presses and drags. Both first leave a small chance for
 * a blind point, and otherwise mostly hand OnWidget a function that weighs a widget. OnWidget
 * gathers the hit targets of the live canvases and draws one in proportion to its weight.
 */
#include "play/monkey/Aim.h"

#include "engine/canvas/Canvas.h"
#include "engine/gfx/Screen.h"
#include "game/ui/EquipSlotScript.h"
#include "game/ui/HotSlotScript.h"
#include "support/Session.h"

namespace Testing {
namespace {

using Liking = std::function<float(const SceneObject&)>;

// An object that is inactive or scaled to nothing hides its children too, so the walk stops there.
void CollectTargets(const SceneObject& object, std::vector<const SceneObject*>& targets) {
    if (!object.IsActive() || object.scale.x == 0)
        return;
    if (const auto* element = object.Get<Element>(); element && element->hitTarget)
        targets.push_back(&object);
    for (const auto& child : object.Children())
        CollectTargets(*child, targets);
}

/// A point of a widget, chosen in proportion to `liking`. One that is covered gets a few more tries.
float2 OnWidget(Dice& dice, const Liking& liking) {
    std::vector<const SceneObject*> targets;
    Listed<Canvas>::ForEachLive([&](const Canvas& canvas) { CollectTargets(canvas.Object(), targets); });
    // Running sums turn weights into ranges: 3, 0.3 and 1 give 3, 3.3 and 4.3, and a draw of 3.1
    // finds the second target. There must be at least one target.
    std::vector<float> upTo;
    for (float sum = 0; const SceneObject* target : targets)
        upTo.push_back(sum += liking(*target));

    float2 point{};
    for (int tries = 0; tries < 4; ++tries) {
        const SceneObject* target = targets[std::ranges::lower_bound(upTo, dice.Below(upTo.back())) - upTo.begin()];
        point = dice.In(Canvas::AreaOf(*target).Pixels());
        if (Canvas::Raycast(point) == target)
            break;
    }
    // After four misses the last point is used, covered or not.
    return point;
}

/// Also a little beyond the window.
float2 Anywhere(Dice& dice) {
    return dice.In({float2(-40), float2(Screen::Size()) + 80.0f});
}

} // namespace

float2 AimPress(Dice& dice) {
    if (dice.Chance(0.05f))
        return Anywhere(dice);
    const bool building = !UIManager::Instance()->IsLive();
    if (dice.Chance(building ? 0.4f : 0.05f))
        return Session::ScreenOf(Session::Farmer().CurrentCell() + int2{dice.Between(-4, 4), dice.Between(-3, 3)});
    return OnWidget(dice, [](const SceneObject& widget) {
        if (const auto* view = widget.Get<IClickable>(); view && view->MyCount() == 0)
            return widget.Get<EquipSlotScript>() ? 1.0f : 0.3f;
        // What closes a window or walks away from it is rare, so that there is time to do something in it.
        if (widget.name == "close" || !FindAbove<UIBase>(&widget))
            return widget.name == "建造" ? 3.0f : 0.3f;
        // The exact type matters: a class derived from SlotScript goes on to the test below.
        if (const auto* view = widget.Get<SlotScript>(); view && typeid(*view) == typeid(SlotScript))
            return 1.5f;
        return widget.Get<PressHandler>() ? 3.0f : 0.1f;
    });
}

float2 AimDrag(Dice& dice, float2 from, const SceneObject* grabbed) {
    if (dice.Chance(0.05f))
        return Anywhere(dice);
    // With nothing to drag, the point falls in a square around the start: from x 500, it lies
    // between 380 and 620.
    if (!grabbed || !grabbed->Get<IDrag>())
        return dice.In({from - 120.0f, float2(240)});
    const auto* source = grabbed->Get<SlotScript>();
    const ItemSO* item = source ? source->MyItemSo() : nullptr;
    return OnWidget(dice, [item](const SceneObject& widget) {
        if (!widget.Get<IDrag>())
            return 0.1f;
        const auto* view = widget.Get<SlotScript>();
        if (!view)
            return 4.0f;
        // Plain and hot bar slots are favoured only when they hold the same item, the others also
        // when they accept it.
        const bool isChoosy = typeid(*view) != typeid(SlotScript) && typeid(*view) != typeid(HotSlotScript);
        return item && (view->MyItemSo() == item || (isChoosy && view->Accepts(*item))) ? 15.0f : 1.0f;
    });
}

} // namespace Testing
