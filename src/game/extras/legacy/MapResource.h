// The older tree or rock, as a scene object over a floor tile. The map grows `MapResourceLogic`s instead.
#pragma once

#include "game/items/ItemBlock.h"
#include "game/player/HitBlinkLit.h"

namespace QEL::inline Map {

/// It blinks when its object also has a `HitBlinkLit`.
class MapResource : public Component {
public:
    MapResource(const ItemBlock& drop, int hitPoints) : itemBlock(drop), count(hitPoints) {}

    ItemBlock itemBlock;
    int count;

    /// Whether it still stands.
    bool TakeDamage(int damage);
    /// Drops its items, once.
    void Die();

private:
    void OnCreate() override;

    Handle<HitBlinkLit> hitBlinkLit_;
    bool felled_ = false;
};

} // namespace QEL::inline Map
