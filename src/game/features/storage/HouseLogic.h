// A building that shines: it keeps the scene object that its definition names for as long as it stands.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/map/ArchitectureSO.h"
#include "game/map/ILogicBase.h"

namespace QEL::inline Logic {

class HouseLogic : public ILogic<ArchitectureSO> {
public:
    SceneObject* LightGo() const { return lightGo_; }

    void OnStart() override;

private:
    void OnDispose() override;

    Handle<SceneObject> lightGo_;
};

} // namespace QEL::inline Logic
