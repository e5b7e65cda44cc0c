// Buildings that keep things: each has slots of its own, and shows them in the box window.
#pragma once

#include "game/items/MyInventory.h"
#include "game/map/BuildingKinds.h"
#include "game/map/ILogicBase.h"

namespace QEL::inline Logic {

class StorageLogic : public ILogic<ArchitectureSO> {
public:
    StorageLogic() { SetCanInteract(true); }

    /// It has no slots until the object is started.
    MyInventory& Inventory() { return inventory_; }

    void Interact() override;
    void StopInteract() override;

private:
    /// What it holds goes with it, so nothing more may be dropped in.
    void OnDispose() override { StorageLogic::StopInteract(); }

    MyInventory inventory_{0};
};

class BoxLogic : public StorageLogic {
public:
    using SO = BoxArchitectureSO;

    void OnStart() override { Inventory().AddSlots(static_cast<const SO*>(so)->slotCount); }
};

/// Animals do not eat from it: their food lies in the pasture.
class TroughLogic : public StorageLogic {
public:
    static constexpr int kSlotCount = 10;

    void OnStart() override { Inventory().AddSlots(kSlotCount); }
    std::string GetTileInfo() override { return so->title; }
};

} // namespace QEL::inline Logic
