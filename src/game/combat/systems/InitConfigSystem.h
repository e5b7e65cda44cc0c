// Announces, once, that the templates exist. The entity side of the game starts with that.
#pragma once

#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "game/combat/Components.h"
#include "game/services/EventHandler.h"

namespace QEL::inline Config {

class InitConfigSystem : public System {
public:
    InitConfigSystem() : System("InitConfigSystem") { RequireForUpdate<EntityTemplateConfig>(); }

private:
    void OnUpdate(World&) override {
        enabled = false;
        EventHandler::OnInitEntityTemplateConfigEvent.Raise();
        Log::Info("DOVO Config初始化完成");
    }
};

} // namespace QEL::inline Config
