/*
 * Places the definition's scene object when the building starts and destroys it on disposal.
 */
#include "game/features/storage/HouseLogic.h"

#include "game/map/MyMap.h"

namespace QEL::inline Logic {

void HouseLogic::OnStart() {
    lightGo_ = MyMap::Instance()->PlaceObject(*so, pos);
}

void HouseLogic::OnDispose() {
    if (lightGo_)
        lightGo_->Destroy();
}

} // namespace QEL::inline Logic
