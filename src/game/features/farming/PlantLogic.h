// A crop on its bed: it grows through three pictures by the fixed-step clock, and is harvested by hand.
#pragma once

#include "game/map/BuildingKinds.h"
#include "game/map/ILogicBase.h"

namespace QEL::inline Logic {

/// A crop that is left to itself goes straight from `NONE` to `RIPEN`.
enum class PLANT_STATUS { NONE, GROWING, WITHERED, RIPEN };

class PlantLogic : public ILogic<PlantSO> {
public:
    static constexpr int MaxStage = PlantSO::kStages;

    PlantLogic() { SetCanInteract(true); }

    void OnStart() override;
    void Interact() override;
    std::string GetTileInfo() override;

    bool IsRipen() const { return status_ == PLANT_STATUS::RIPEN; }

    // Water plays no part in growth.
    bool IsHydropenia() const { return currentPondage_ < warnPondage_; }
    void Watering();

protected:
    virtual void Reset();
    virtual void Harvest();
    virtual void Ripen();

private:
    void OnDispose() override { disposable_.Reset(); }
    void EveryFixedStep();
    void ShowStage() const;
    float Age() const;

    PLANT_STATUS status_ = PLANT_STATUS::NONE;
    int stage_ = 1;
    float plantingTime_ = 0;
    float currentPondage_ = 0, warnPondage_ = 0, hydropeniaTime_ = 0;
    Subscription disposable_;
};

class FruitTreeLogic : public PlantLogic {};

} // namespace QEL::inline Logic
