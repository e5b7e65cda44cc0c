/*
 * Participants add and remove themselves, which does nothing when there is no manager.
 */
#include "game/shell/SaveLoadManager.h"

namespace QEL {

void ISaveable::ISaveableRegister() {
    if (SaveLoadManager* manager = SaveLoadManager::Instance())
        manager->iSaveableObjectList.emplace_back(this);
}

void ISaveable::ISaveableDeregister() {
    if (SaveLoadManager* manager = SaveLoadManager::Instance())
        std::erase(manager->iSaveableObjectList, this);
}

void SaveLoadManager::Tell(void (ISaveable::*step)()) const {
    // Walks a copy, so a participant may register or deregister during its step without disturbing
    // the loop.
    for (ISaveable* participant : std::vector(iSaveableObjectList))
        if (participant)
            (participant->*step)();
}

} // namespace QEL
