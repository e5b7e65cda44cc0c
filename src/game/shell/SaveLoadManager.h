// The participants that are asked to store and restore their state round a scene switch. Nothing is written to disk.
#pragma once

#include "game/services/SceneSingleton.h"

namespace QEL::inline Interface {

/// Implementers are components.
class ISaveable {
public:
    virtual void ISaveableRegister();
    virtual void ISaveableDeregister();
    virtual void ISaveableStoreScene() {}
    virtual void ISaveableRestoreScene() {}

protected:
    virtual ~ISaveable() = default;
};

} // namespace QEL::inline Interface

namespace QEL::inline Save {

class SaveLoadManager : public SceneSingleton<SaveLoadManager> {
public:
    std::vector<Handle<ISaveable>> iSaveableObjectList;

    void StoreCurrentSceneData() const { Tell(&ISaveable::ISaveableStoreScene); }
    void RestoreCurrentSceneData() const { Tell(&ISaveable::ISaveableRestoreScene); }

private:
    void Tell(void (ISaveable::*step)()) const;
};

} // namespace QEL::inline Save
