// A pickup: one unit of an item that lies in the world until the player comes near.
#pragma once

#include "game/items/ItemBlock.h"
#include "game/services/PoolManager.h"

namespace QEL::inline Item {

class ItemBlockComponent : public Component, public IPoolEvent {
public:
    static constexpr std::string_view poolKey = PoolKey::Item;
    static constexpr const char* kTag = "item";

    bool canGather = false;

    const ItemBlock& GetItemBlock() const { return itemBlock_; }
    bool IsEmpty() const { return itemBlock_.Amount() <= 0; }

    void Init(const ItemBlock& block);
    /// It can be gathered at once, or when the animation has ended.
    void Init(const ItemBlock& block, bool playAnim);
    /// A hop with two somersaults.
    void PlayFailAnim();
    /// Flies to where `target` is now, and goes into the bag. What the bag has no room for stays on the ground.
    void Give(const SceneObject& target);
    /// False, and nothing changes, when there are fewer units than that.
    bool Sub(int value);

    void OnPoolRelese() override;

private:
    void OnLateFrame() override;

    void Arrive();
    void StopMoving();

    ItemBlock itemBlock_;
    TweenHandle travel_, spin_;
};

/// The pool `PoolKey::Item`.
void BuildPickup(SceneObject& object);

} // namespace QEL::inline Item
