// A register of characters by side, for finding those near a place.
#pragma once

#include "game/items/ICharacter.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline Battle {

/// A destroyed character leaves by itself. Queries with a `count` return that many slots, the unused ones null.
class BattleManager : public SceneSingleton<BattleManager> {
public:
    void Add(ICharacter& character);
    void Remove(const ICharacter& character);

    /// The living, nearest first. The side stays in that order for later queries.
    std::vector<ICharacter*> GetNearest(Camp camp, const ICharacter& source, int count);
    /// Living or dead, in the order of the register.
    std::vector<ICharacter*> GetRange(Camp camp, float2 start, float range, int count);
    ICharacter* GetRange(Camp camp, float2 start, float range) { return GetRange(camp, start, range, 1).front(); }

private:
    std::vector<Handle<ICharacter>>& Side(Camp camp);

    std::map<Camp, std::vector<Handle<ICharacter>>> sides_;
};

} // namespace QEL::inline Battle
