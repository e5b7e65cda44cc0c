/*
 * Runs a crop from planting to harvest. `Reset` notes the planting time, and each fixed step
 * compares the age with the ripening time, changes the tile's picture and at last sets the ripe
 * status that `Interact` waits for. Harvesting spawns the product and removes the tile.
 */
#include "game/features/farming/PlantLogic.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "game/map/MyMap.h"
#include "game/player/MapItemManager.h"

namespace QEL::inline Logic {

void PlantLogic::OnStart() {
    Reset();
    disposable_ = Stage::Get().everyFixedStep.Subscribe([this] { EveryFixedStep(); });
}

void PlantLogic::Interact() {
    if (IsRipen())
        Harvest();
}

std::string PlantLogic::GetTileInfo() {
    if (status_ != PLANT_STATUS::NONE)
        return {};
    // Whole seconds, rounded down: with a ripening time of 60 and an age of 12.5 it shows 47.
    return fmt::format("{0}\n距离成熟: {1}", so->title, std::max(int(float(so->ripening) - Age()), 0));
}

void PlantLogic::Watering() {
    Log::Info("给植物浇水");
    hydropeniaTime_ = 0;
    status_ = PLANT_STATUS::GROWING;
    currentPondage_ = so->pondage;
}

void PlantLogic::Reset() {
    constexpr float kThirstyBelow = 0.2f;
    currentPondage_ = so->pondage;
    warnPondage_ = so->pondage * kThirstyBelow;
    hydropeniaTime_ = 0;
    plantingTime_ = Time::FixedNow();
    stage_ = 1;
    status_ = PLANT_STATUS::NONE;
}

void PlantLogic::Harvest() {
    Log::Info("收获植物");
    MapItemManager::Instance()->InstantiateItem(so->spawnbResource, Utils::CellToWorld(pos), true);
    // Comes last; nothing of this object is used once its tile is removed.
    MyMap::Instance()->RemoveTiled(so->GetLayer(), pos);
}

void PlantLogic::Ripen() {
    ShowStage();
    Log::Info("植物成熟了");
}

void PlantLogic::EveryFixedStep() {
    if (status_ == PLANT_STATUS::WITHERED || IsRipen())
        return;
    const int halfGrown = so->ripening / 2; // whole seconds
    // Tested before the halfway point, so a late step goes straight to the last picture. The stage
    // is set before `Ripen`, which draws it.
    if (Age() > float(so->ripening)) {
        stage_ = MaxStage;
        status_ = PLANT_STATUS::RIPEN;
        Ripen();
    } else if (stage_ == 1 && Age() > float(halfGrown)) {
        stage_ = 2;
        ShowStage();
        Log::Info("进入第二阶段");
    }
}

void PlantLogic::ShowStage() const {
    if (MyTiled* tile = MapData::Get(so->GetLayer(), pos)) {
        // Stages count from 1, the pictures from 0.
        tile->SetImg(so->stageImageName[stage_ - 1]);
        MyMap::Instance()->UpdateBuffer();
    }
}

float PlantLogic::Age() const {
    return Time::FixedNow() - plantingTime_;
}

} // namespace QEL::inline Logic
