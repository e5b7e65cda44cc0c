#include "game/features/storage/HouseLogic.h"

#include "engine/core/Error.h"
#include "game/map/MyMap.h"

namespace QEL::inline Logic {

void HouseLogic::OnStart() {
    constexpr int2 kLightOffset{1, 1};
    MyMap& map = *MyMap::Instance();
    const auto found = map.objectTemplates.find(so->go);
    if (found == map.objectTemplates.end())
        throw Error("{}: go: there is no object template \"{}\"", so->Key(), so->go);
    lightGo_ = map.Object().Instantiate(so->go, found->second);
    lightGo_->SetPosition(Utils::CellToWorld(pos + kLightOffset));
}

void HouseLogic::OnDispose() {
    if (lightGo_)
        lightGo_->Destroy();
}

} // namespace QEL::inline Logic
