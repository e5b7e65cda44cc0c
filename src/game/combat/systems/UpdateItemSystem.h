// Hands collected items on: coins to the wallet, the rest to the bag. What the bag refuses hops back to the ground.
#pragma once

#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "game/combat/DovoHelper.h"
#include "game/combat/systems/MainPlayerPickupSystem.h"
#include "game/items/IPlayer.h"
#include "game/items/PlayerBag.h"
#include "game/shell/GameManager.h"

namespace QEL::inline Player {

// Empties the list of collected items that MainPlayerPickupSystem has filled, so it runs after
// that system. Each item ends in the wallet, in the bag or on the ground again; an item with an
// unknown id is logged and dropped. Refused items also go onto a list in the pickup system, and
// leave it once the bag has room for them.
class UpdateItemSystem : public System {
public:
    static constexpr int coin = 9, coin1 = 10;

    UpdateItemSystem() : System("UpdateItemSystem") { UpdateAfter<MainPlayerPickupSystem>(); }

private:
    void OnUpdate(World& world) override {
        auto& pickup = world.GetSystem<MainPlayerPickupSystem>();
        if (pickup.itemDatas.empty() && pickup.refused.empty())
            return;
        const GameManager* game = GameManager::Instance();
        IPlayer* player = Locate<IPlayer>();
        // Returning here leaves both lists as they are, so items collected too early wait for a
        // later frame.
        if (!game || !game->IsAllRenderDataDone() || !player || !Locate<IBagOwner>())
            return;
        MyInventory& bag = PlayerBag();

        for (const auto& [item, sprite] : pickup.itemDatas) {
            if (item.id == coin || item.id == coin1) {
                // Spending a negative amount pays in: 3 coins become UseCoin(-3).
                player->UseCoin(-item.amount);
            } else if (ItemSO* itemSo = game->FindSO(item.id); !itemSo) {
                Log::Error("拾取了未知的物品: {}", item.id);
            } else if (!bag.AddStackItem({itemSo, item.amount})) {
                pickup.refused.push_back(item);
                DovoHelper::CreateItem(world.commands, world.Singleton<EntityTemplateConfig>().itemTemplate, sprite.uv,
                                       sprite.pos, float(world.ElapsedTime()), item);
            }
        }
        pickup.itemDatas.clear();
        std::erase_if(pickup.refused, [&](ItemData item) {
            return bag.CanAddStackItem({game->FindSO(item.id), item.amount});
        });
    }
};

} // namespace QEL::inline Player
