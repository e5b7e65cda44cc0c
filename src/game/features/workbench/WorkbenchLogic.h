// A workbench on the map. All of them open the one workbench window.
#pragma once

#include "game/items/ItemSO.h"
#include "game/map/ILogicBase.h"

namespace QEL::inline Logic {

class WorkbenchLogic : public ILogic<ItemSO> {
public:
    WorkbenchLogic() { SetCanInteract(true); }

    void Interact() override;
    void StopInteract() override;
    std::string GetTileInfo() override { return so->title; }

private:
    void OnDispose() override { WorkbenchLogic::StopInteract(); }
};

} // namespace QEL::inline Logic
