/*
 * Keeps one list of handles per camp and answers queries on it. Lookups go through Side, which
 * first drops handles whose character is gone, so the tests can use their pointers without a null
 * check.
 */
#include "game/battle/BattleManager.h"

#include <algorithm>

namespace QEL::inline Battle {
namespace {

template <class Test>
std::vector<ICharacter*> FirstOf(const std::vector<Handle<ICharacter>>& side, int count, Test test) {
    std::vector<ICharacter*> found;
    std::ranges::copy_if(side, std::back_inserter(found), test);
    // Cuts or pads to the count: three matches for a count of 5 leave two nulls at the end, and a
    // negative count gives an empty list.
    found.resize(std::max(count, 0));
    return found;
}

} // namespace

void BattleManager::Add(ICharacter& character) {
    auto& side = Side(character.GetCamp());
    if (std::ranges::count(side, &character, &Handle<ICharacter>::Get) == 0)
        side.emplace_back(character);
}

void BattleManager::Remove(const ICharacter& character) {
    // The camp is read now, so the character must still report the one it was added under.
    std::erase_if(Side(character.GetCamp()), [&](const ICharacter* each) { return each == &character; });
}

std::vector<ICharacter*> BattleManager::GetNearest(Camp camp, const ICharacter& source, int count) {
    auto& side = Side(camp);
    std::ranges::sort(side, {}, [&](const ICharacter* each) { return glm::distance(each->WPos(), source.WPos()); });
    return FirstOf(side, count, [](const ICharacter* each) { return !each->IsDeath(); });
}

std::vector<ICharacter*> BattleManager::GetRange(Camp camp, float2 start, float range, int count) {
    return FirstOf(Side(camp), count, [&](const ICharacter* each) { return Distance2D(each->WPos(), start) <= range; });
}

std::vector<Handle<ICharacter>>& BattleManager::Side(Camp camp) {
    auto& side = sides_[camp];
    std::erase_if(side, [](const ICharacter* each) { return !each; });
    return side;
}

} // namespace QEL::inline Battle
