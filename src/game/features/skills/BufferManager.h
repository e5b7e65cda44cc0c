// The register of which character carries which cards.
#pragma once

#include "game/features/skills/SkillBuffSO.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline Skill {

class BufferManager : public SceneSingleton<BufferManager> {
public:
    /// A card is listed once for a character, however often it is added.
    void Add(SkillBuffSO& buff, ICharacter& character);
    /// Other characters keep the card, which from now on acts for the latest of them.
    void Remove(SkillBuffSO& buff, const ICharacter& character);
    /// For a character that is about to be destroyed.
    void RemoveAll(const ICharacter& character);
    void Cast() {}

    std::vector<SkillBuffSO*> CardsOf(const ICharacter& character) const;
    bool Carries(const ICharacter& character, const SkillBuffSO& buff) const;

private:
    struct Entry {
        Handle<ICharacter> character;
        SkillBuffSO* buff;
    };

    void OnDestroy() override;

    std::vector<Entry> entries_; // oldest first
};

} // namespace QEL::inline Skill
