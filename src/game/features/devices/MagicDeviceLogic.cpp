/*
 * Ties a building on the map to its entity in the fighting. OnStart copies the stats and creates
 * the entity together with its place in the path grid; each FixedStep then copies the entity's
 * health back, and removes the building once that health can no longer be read. OnDispose undoes
 * what OnStart set up. Interact opens the shared panel, which edits the slots and use rates kept
 * here.
 */
#include "game/features/devices/MagicDeviceLogic.h"

#include "engine/core/Log.h"
#include "game/combat/AnimBufferManager.h"
#include "game/combat/FlowFieldPathfinding.h"
#include "game/features/devices/MagicDeviceInfoUI.h"
#include "game/features/skills/BufferManager.h"
#include "game/items/FoodSO.h"
#include "game/map/MyMap.h"
#include "game/ui/StatLines.h"
#include "game/ui/UIManager.h"

namespace QEL::inline Logic {
namespace {

// Both pointers are used unchecked, so the UI manager must exist and have the panel registered
// under its flag.
MagicDeviceInfoUI& Panel() {
    return *UIManager::Instance()->GetUI<MagicDeviceInfoUI>(MagicDeviceInfoUI::kFlag);
}

} // namespace

MagicDeviceLogic::MagicDeviceLogic() {
    logicEnum = LogicEnum::Character;
    SetCanInteract(true);
}

void MagicDeviceLogic::OnStart() {
    wpos_ = Utils::CellToWorld(pos);
    // The device needs stats of its own, because FixedStep writes the current health into them and
    // `so` must keep its starting values.
    stats_ = Utils::DeepCopy(so->statGroup);
    camp_ = Camp::Player;
    passiveCardSlots.clear();
    // After the clear, resizing makes every slot anew, as many as the device's description asks
    // for.
    passiveCardSlots.resize(so->passiveCount);
    if (!so->go.empty())
        lightGo_ = MyMap::Instance()->PlaceObject(*so, pos);
    // A device in the map file starts before the entity world. It gets no entity, and leaves at its first tick.
    if (AnimBufferManager* gateway = EntityGateway())
        entity = gateway->AddMagicDevice(*so, wpos_, FlowFieldPathfinding::Instance()->AddGridEntity(pos, true));
}

void MagicDeviceLogic::OnDispose() {
    // A beaten device loses its tile before it can `Die`, so everything that it holds is given up here.
    if (AnimBufferManager* gateway = EntityGateway()) {
        FlowFieldPathfinding::Instance()->RemoveGrid(pos);
        gateway->Remove(entity);
    }
    BufferManager::Instance()->RemoveAll(*this);
    if (lightGo_)
        lightGo_->Destroy();
}

void MagicDeviceLogic::FixedStep() {
    const AnimBufferManager* gateway = EntityGateway();
    // No gateway, or an entity without Hp, counts as death. The return also keeps GetData from
    // being asked for a component that is not there.
    if (!gateway || !gateway->HasComponent<Hp>(entity))
        return Die();
    stats_.SetValue(StatEnum::Hp, float(gateway->GetData<Hp>(entity).value));
}

void MagicDeviceLogic::Die() {
    if (!IsAlive())
        return; // the cell may hold a new building by now
    MyMap::Instance()->RemoveTiled(so->GetLayer(), pos);
    Log::Info("水晶死亡 销毁");
}

void MagicDeviceLogic::Interact() {
    Panel().Open(*this);
}

void MagicDeviceLogic::StopInteract() {
    Panel().Close();
}

std::string MagicDeviceLogic::GetTileInfo() {
    return so->title + '\n' + StatLines(stats_);
}

void MagicDeviceLogic::EquipCards() {
    const auto equip = [this](const Slot& slot) {
        auto* card = dynamic_cast<SkillBuffSO*>(slot.MyItemSo());
        // The Carries test makes repeated calls harmless: the panel calls this after every redraw
        // of a card view, and a card already registered is not equipped again.
        if (card && !slot.IsEmpty() && !BufferManager::Instance()->Carries(*this, *card))
            card->Equipped(this);
    };
    equip(activeCardSlot);
    std::ranges::for_each(passiveCardSlots, equip);
}

void MagicDeviceLogic::EveryFixedStep() {
    if (IsDeath())
        Die();
    AutoUse();
}

void MagicDeviceLogic::AutoUse() {
    const auto eatFrom = [this](Slot& slot) {
        if (auto* food = dynamic_cast<FoodSO*>(slot.MyItemSo()))
            food->FoodUse(&slot, this);
    };
    // Both needs are judged before either meal.
    const bool needsHealth = hpUseRateValue > HpFraction();
    // Without mana MpFraction is 0, so a rate of 0.5 would call for a meal at every check; the
    // MaxMp test prevents that.
    const bool needsMana = mpUseRateValue > MpFraction() && stats_.GetValue(StatEnum::MaxMp) > 0;
    if (needsHealth)
        eatFrom(hpSlot);
    if (needsMana)
        eatFrom(mpSlot);
}

float MagicDeviceLogic::Fraction(StatEnum current, StatEnum max) const {
    const float whole = stats_.GetValue(max);
    // Guards the division: 30 of 120 gives 0.25, while a maximum of 0 gives 0.
    return whole > 0 ? stats_.GetValue(current) / whole : 0;
}

} // namespace QEL::inline Logic
