/*
 * Takes texts from the pool, places them and sets their words and colour, either on a direct call
 * or from a queue that a routine empties at intervals.
 */
#include "game/battle/CombatTextManager.h"

#include "engine/canvas/Label.h"
#include "engine/core/Error.h"
#include "game/battle/CombatText.h"
#include "game/services/Settings.h"

namespace QEL::inline Battle {
namespace {

Color ColorOf(SCTTYPE type, Color own) {
    switch (type) {
    case SCTTYPE::DAMAGE:
        return {1, 0, 0};
    case SCTTYPE::HEAL:
        return {0, 1, 0};
    case SCTTYPE::XP:
        return Color::Hex(0xffeb04);
    case SCTTYPE::MANA:
        return {0, 0, 1};
    default:
        return own;
    }
}

} // namespace

void CombatTextManager::CreateText(float2 position, std::string_view text, SCTTYPE type, bool /*crit*/) {
    auto* floating = PoolManager::Instance()->Get<CombatText>(PoolKey::CombatText, Object());
    if (!floating)
        throw Error("the pool \"{}\" does not hold texts", PoolKey::CombatText);
    floating->Object().SetPosition({position.x, position.y + kLift, 0});
    floating->text.SetText(text);
    // Taking the text from the pool may reset its colour, so the colour is set afterwards.
    floating->text.color = ColorOf(type, floating->color);
}

Routine CombatTextManager::WriteText() {
    for (;;) {
        if (!SCTQueue.empty()) {
            // CreateText gets a view of the queued string, so the entry is popped after the call.
            CreateText(SCTQueue.front().position, SCTQueue.front().text, SCTTYPE::TEXT, false);
            SCTQueue.pop();
        }
        co_await Settings::knockbackWaitForSeconds;
    }
}

} // namespace QEL::inline Battle
