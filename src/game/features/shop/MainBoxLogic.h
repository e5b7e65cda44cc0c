// The shop's stall. Every stall opens the same shop.
#pragma once

#include "game/features/shop/ShopUI.h"
#include "game/map/ArchitectureSO.h"
#include "game/ui/UIManager.h"

namespace QEL::inline Logic {

class MainBoxLogic : public ILogic<ArchitectureSO> {
public:
    MainBoxLogic() { SetCanInteract(true); }

    void Interact() override { UIManager::Instance()->GetUI<ShopUI>()->Open(); }
    void StopInteract() override { UIManager::Instance()->GetUI<ShopUI>()->Close(); }
    std::string GetTileInfo() override { return "商店"; }

private:
    void OnDispose() override { MainBoxLogic::StopInteract(); }
};

} // namespace QEL::inline Logic
