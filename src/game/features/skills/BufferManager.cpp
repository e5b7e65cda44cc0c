/*
 * Keeps one list of character and card pairs, and tells a card when it gains a carrier or loses
 * its last one. The order of the list decides for whom a shared card acts.
 */
#include "game/features/skills/BufferManager.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace QEL::inline Skill {

void BufferManager::Add(SkillBuffSO& buff, ICharacter& character) {
    if (!Carries(character, buff)) {
        entries_.push_back({character, &buff});
        buff.OnBuffAwake();
    } else if (auto* stacking = dynamic_cast<IBuffAdd*>(&buff)) {
        stacking->OnBuffAdd();
    }
}

void BufferManager::Remove(SkillBuffSO& buff, const ICharacter& character) {
    if (!Carries(character, buff))
        return Log::Error("找不到该buff: {}", buff.Name());
    // Entries whose character no longer exists go too, so the search below cannot pick one of
    // them.
    std::erase_if(entries_, [&](const Entry& each) {
        return each.buff == &buff && (!each.character || each.character == &character);
    });

    // If A, B and C took the card in that order and C drops it, it now acts for B.
    const auto latest = std::ranges::find(entries_.rbegin(), entries_.rend(), &buff, &Entry::buff);
    if (latest == entries_.rend())
        buff.OnBuffRemove();
    else
        buff.caster = buff.parent = latest->character;
}

void BufferManager::RemoveAll(const ICharacter& character) {
    // CardsOf returns a copy, so Remove can erase entries during the loop.
    for (SkillBuffSO* buff : CardsOf(character))
        Remove(*buff, character);
}

std::vector<SkillBuffSO*> BufferManager::CardsOf(const ICharacter& character) const {
    std::vector<SkillBuffSO*> cards;
    for (const Entry& entry : entries_)
        if (entry.character == &character)
            cards.push_back(entry.buff);
    return cards;
}

bool BufferManager::Carries(const ICharacter& character, const SkillBuffSO& buff) const {
    return std::ranges::count(CardsOf(character), &buff) > 0;
}

void BufferManager::OnDestroy() {
    // The list is emptied first. A card with two carriers gets the call twice, so OnBuffRemove
    // must bear repetition.
    for (const Entry& entry : std::exchange(entries_, {}))
        entry.buff->OnBuffRemove();
}

} // namespace QEL::inline Skill
