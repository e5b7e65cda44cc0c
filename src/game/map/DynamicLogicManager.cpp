#include "game/map/DynamicLogicManager.h"

namespace QEL::inline Manager {

void DynamicLogicManager::Add(ILogicBase* logic) {
    if (!logic)
        return;
    logic->OnStart();
    logicUpdates_.emplace_back(logic);
}

void DynamicLogicManager::Remove(ILogicBase& logic) {
    logic.Dispose();
}

void DynamicLogicManager::OnFrame() {
    const auto sample = profiler_.Sample();
    // Disposal leaves an empty handle in place, so an object that removes itself costs its neighbour no tick.
    for (std::size_t i = 0; i < logicUpdates_.size(); ++i) // a tick may add objects
        if (ILogicBase* logic = logicUpdates_[i])
            logic->FixedStep();
    std::erase(logicUpdates_, nullptr);
}

} // namespace QEL::inline Manager
