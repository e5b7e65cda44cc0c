// A tree or a rock: the player strikes it until it drops what it holds and leaves the map.
#pragma once

#include "game/map/BuildingKinds.h"
#include "game/map/ILogicBase.h"

namespace QEL::inline Logic {

class MapResourceLogic : public ILogic<ResourceArchitectureSO> {
public:
    /// Of every resource, whatever its definition says.
    static constexpr int kHitPoints = 10;

    MapResourceLogic() { SetCanInteract(true); }

    void OnStart() override;
    void Interact() override;
    void StopInteract() override;
    std::string GetTileInfo() override { return so->title; }

    /// Whether it drops what the common tree does. That decides the tool, and the sound of a stroke.
    bool IsWooden() const;
    /// True while it still stands.
    bool TakeDamage(int damage);
    void Die();

private:
    void OnDispose() override { StopInteract(); }

    ItemBlock itemBlock_;
    int hp_ = kHitPoints;
};

} // namespace QEL::inline Logic
