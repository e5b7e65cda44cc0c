#include "game/battle/CombatText.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"

namespace QEL::inline Battle {
namespace {

/// The part of its life that a text spends growing.
constexpr float kSpringShare = 0.85f;

} // namespace

void CombatText::OnPoolGet() {
    text.color = color;
    Play(Tweens::ScaleTo(Object(), float3(1), lifeTime * kSpringShare).Eased(Easing::OutElastic));
    Start(Rise());
}

void CombatText::OnPoolRelese() {
    text.SetText({});
    text.color = color;
    Object().SetPosition({});
    Object().scale = {};
}

Routine CombatText::Rise() {
    co_await Wait::Frame(); // whoever took the text has yet to place it
    Play(Sequence(Tweens::MoveTo(Object(), Object().Position() + float3(0, kRise, 0), lifeTime)).Call([this] {
        PoolManager::Instance()->Release(PoolKey::CombatText, &Object());
    }));
}

void BuildCombatText(SceneObject& object) {
    object.scale = {};
    object.Add<Canvas>(Canvas::Space::World);
    auto& label = object.AddChild("text").Add<Label>(Pinned(Anchor::kCenter, {120, 14}));
    label.style.align = Anchor::kCenter;
    object.Add<CombatText>(label);
}

} // namespace QEL::inline Battle
