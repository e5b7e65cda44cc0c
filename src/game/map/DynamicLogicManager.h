// Starts, ticks and disposes the logic objects. It owns none of them.
#pragma once

#include "engine/core/Profiler.h"
#include "game/map/ILogicBase.h"
#include "game/shell/SaveLoadManager.h"

namespace QEL::inline Manager {

class DynamicLogicManager : public SceneSingleton<DynamicLogicManager>, public ISaveable {
public:
    /// Does nothing for null.
    void Add(ILogicBase* logic);
    void Remove(ILogicBase& logic);

    /// Frees a removed tile or logic object at the end of the frame, when none of its code can still be running.
    void Retire(std::unique_ptr<Tracked> removed) { retired_.push_back(std::move(removed)); }

private:
    void OnStart() override { ISaveableRegister(); }
    void OnFrame() override;
    void OnLateFrame() override { retired_.clear(); }

    ProfilerMarker profiler_{"DynamicLogicManager Update"};
    std::vector<Handle<ILogicBase>> logicUpdates_;
    std::vector<std::unique_ptr<Tracked>> retired_;
};

} // namespace QEL::inline Manager
