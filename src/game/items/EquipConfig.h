// The tables by which equipment is strengthened at the workbench.
#pragma once

#include "game/items/EquipSO.h"

namespace QEL::inline Config {

class EquipConfig : public Definition {
public:
    StatGroup attrUpList; // growth a level, for the preview
    std::vector<int> playerExpList;
    std::vector<int> equipExpList;  // entry i is the total experience that reaches level i + 2
    std::vector<int> equipCoinList; // entry i belongs to level i + 1; at least as long as the list above

    void Read(const Json& json) override;

    float GetAttrUpValue(StatEnum statEnum) const { return attrUpList.GetValue(statEnum); }
    /// The total experience at which `level` is left behind; 0 outside the table.
    int GetEquipLevelNeedExp(int level) const;
    /// The level that `totalExp` reaches; 0, not 1, below the first threshold or without a piece.
    int GetEquipLevelUpByExp(const EquipSO* equip, int totalExp) const;
    /// Both the old and the new level are paid for.
    int GetUpEquipNeedCoin(int level, int newlevel) const;
};

} // namespace QEL::inline Config
