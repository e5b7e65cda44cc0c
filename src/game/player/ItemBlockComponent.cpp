/*
 * Shows an item in the world, lets it hop when it is dropped and flies it into the bag when it is
 * given away. `canGather` is false during the somersaults and the flight, and true while the
 * pickup lies ready. Both motions end in a callback that decides what comes next, so the tween
 * handles are stopped before a new motion starts and when the object goes back to its pool.
 */
#include "game/player/ItemBlockComponent.h"

#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/items/ItemSO.h"
#include "game/items/PlayerBag.h"
#include "game/services/Cells.h"
#include "game/services/PhysicsLayers.h"

namespace QEL::inline Item {
namespace {

constexpr float kHopHeight = 1.3f, kHopSeconds = 0.9f;
constexpr float kFirstTurnSeconds = 0.3f, kSecondTurnSeconds = 0.5f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kRadius = 0.25f;
/// At full size a log would be as tall as the farmer.
constexpr float kIconScale = 2.0f / 3;

} // namespace

void ItemBlockComponent::Init(const ItemBlock& block) {
    itemBlock_ = block;
    Object().Get<SpriteRenderer>()->sprite = block.itemSO ? &block.itemSO->MyIcon() : nullptr;
}

void ItemBlockComponent::Init(const ItemBlock& block, bool playAnim) {
    Init(block);
    canGather = !playAnim;
    if (playAnim)
        PlayFailAnim();
}

void ItemBlockComponent::PlayFailAnim() {
    const auto turn = [this](float seconds) {
        return Tweens::Value(0, -360, seconds, [this](float degrees) { Object().rotation = degrees; });
    };
    StopMoving();
    travel_ = Play(Tweens::Jump(Object(), kHopHeight, kHopSeconds));
    // The two turns take 0.3 + 0.5 = 0.8 seconds, so gathering opens 0.1 seconds before the hop of
    // 0.9 lands.
    spin_ = Play(Sequence(turn(kFirstTurnSeconds).Eased(Easing::InSine)).Then(turn(kSecondTurnSeconds)).Call([this] {
        canGather = true;
    }));
}

// Room is checked here, before the flight, and again in `Arrive`, because nothing is reserved in
// the bag meanwhile.
void ItemBlockComponent::Give(const SceneObject& target) {
    if (!PlayerBag().CanAddStackItem(itemBlock_))
        return;
    canGather = false;
    StopMoving(); // the hop outlasts the somersaults
    travel_ = Play(Sequence(Tweens::MoveTo(Object(), target.Position(), kFlightSeconds)).Call([this] { Arrive(); }));
}

bool ItemBlockComponent::Sub(int value) {
    if (value > itemBlock_.Amount())
        return false;
    itemBlock_.SetAmount(itemBlock_.Amount() - value);
    return true;
}

void ItemBlockComponent::OnPoolRelese() {
    canGather = false;
    // A pooled object is used again, so a tween left running would move its next use and could
    // call back into it.
    StopMoving();
}

void ItemBlockComponent::OnLateFrame() {
    const float2 position = Object().Position();
    Object().SetPosition({position, Utils::SetZIndex(MapLayerEnum::Obstacle, position.y)});
}

void ItemBlockComponent::Arrive() {
    // The item enters the bag only on arrival, and only then does the object return to the pool.
    if (PlayerBag().AddStackItem(itemBlock_))
        PoolManager::Instance()->Release(poolKey, &Object());
    else
        canGather = true; // another pickup took the last room on the way
}

void ItemBlockComponent::StopMoving() {
    Stop(travel_);
    Stop(spin_);
    Object().rotation = 0;
}

void BuildPickup(SceneObject& object) {
    object.tag = ItemBlockComponent::kTag;
    object.scale = float3(kIconScale);
    object.Add<SpriteRenderer>();
    auto& area = object.Add<CircleCollider>(kRadius);
    area.isTrigger = true;
    area.layer = PhysicsLayers::kPickups;
    object.Add<ItemBlockComponent>();
}

} // namespace QEL::inline Item
