// A kind of enemy.
#pragma once

#include "game/items/Baked.h"
#include "game/items/StatGroup.h"
#include "game/items/Trophy.h"

namespace QEL::inline Definitions {

struct EnemyInfoData {
    std::vector<TrophyLotteryBlob> lotteries;
};

class EnemyInfoSO : public BakedItemBase<EnemyInfoData> {
public:
    StatGroup statsObject; // hit points and attack are multiplied by the number of the night
    Trophy trophy;
    std::vector<std::string> clipsName; // never empty once read

    void Read(const Json& json) override;

    /// Copies the rows of `StaticData::animMap` for this enemy's clips.
    void SetAnimMap(std::map<std::string, int>& map) const;

private:
    void BakeToBlobData(EnemyInfoData& data) const override;
};

} // namespace QEL::inline Definitions
