/*
 * Previews and carries out the strengthening of the piece that the tab's slot view points at.
 * Slider, slot and button all lead to UpdateUI(), which reads the chosen stones, computes an
 * Outcome and fills in the labels and the level bar. The button uses the same Outcome for the
 * price and for the new level and experience, so what is paid for is what was previewed.
 */
#include "game/features/workbench/QianHuaUI.h"

#include "game/items/IPlayer.h"
#include "game/items/PlayerBag.h"
#include "game/ui/Coin.h"

#include <fmt/core.h>

namespace QEL::inline UI {
namespace {

constexpr int kTopLevel = 30;
constexpr float kBarSeconds = 0.2f;

// The level passed in already includes the rise: going from 5 to 7 shows Lv.7/30 (+2).
std::string LevelText(int level, int rise) {
    if (rise > 0)
        return fmt::format("Lv.<color=green>{}</color>/{} <color=green>(+{})</color>", level, kTopLevel, rise);
    return fmt::format("Lv.{}/{}", level, kTopLevel);
}

} // namespace

void QianHuaUI::Open() {
    SetShown(true);
    UpdateUI();
}

void QianHuaUI::Close() {
    ClearUI();
    SetShown(false);
}

void QianHuaUI::OnCraftSlotClick(CraftSlotScript& slotScript) {
    // The view merely points at the bag's slot, so picking another piece moves no items.
    qianhuaSlot->SetMySlot(slotScript.MySlot());
    UpdateUI();
}

void QianHuaUI::OnQianHuaButton() {
    EquipSO* piece = qianhuaSlot->Equipment();
    if (!piece)
        return;
    const ItemBlock stones = ChosenStones();
    // Worked out before the payment, since it depends on the slider and on the piece's present
    // experience.
    const Outcome outcome = OutcomeFor(*piece);
    const int cost = equipConfig->GetUpEquipNeedCoin(piece->level, outcome.level);
    // The stones are checked first, so that no coins are taken when they are lacking.
    if (PlayerBag().CanTakeItem(stones) && Other::Coin::Instance()->SetCoin(cost)) {
        PlayerBag().RemoveItems(stones);
        piece->level = outcome.level;
        piece->exp = outcome.exp;
        // Left where it was, the slider would hide the result behind a preview of the next rise.
        itemSlider->SetValue(0);
    }
    UpdateUI();
}

void QianHuaUI::ClearUI() {
    qianhuaSlot->ClearUI();
    itemSlider->SetValue(0);
    UpdateUI();
}

void QianHuaUI::UpdateUI() {
    // The slider's range must match the bag before the outcome is read from the slider.
    UpdateStones();
    const EquipSO* piece = qianhuaSlot->Equipment();
    if (!piece) {
        // A bar still in motion would go on writing to the slider after it is set to 0.
        Stop(levelBar_);
        lvSlider->SetValue(0);
        lvtext->SetText(LevelText(1, 0));
        nameText->SetText("点击下方的一件装备");
        attrtext->SetText("");
        cointext->SetText("");
        return;
    }
    const Outcome outcome = OutcomeFor(*piece);
    const int rise = outcome.level - piece->level;
    nameText->SetText(piece->GetTitle());
    lvtext->SetText(LevelText(outcome.level, rise));
    attrtext->SetText(ModifierLines(*piece, rise));
    PlayLevelBar(outcome.progress, rise > 0);
    UpdateCoinText(piece->level, outcome.level);
}

void QianHuaUI::UpdateCoinText(int level, int newlevel) {
    const int cost = equipConfig->GetUpEquipNeedCoin(level, newlevel);
    // A price that the player cannot pay is shown in red.
    cointext->SetText(Locate<IPlayer>()->CheckCoin(cost) ? std::to_string(cost)
                                                         : fmt::format("<color=red>{}</color>", cost));
}

QianHuaUI::Outcome QianHuaUI::OutcomeFor(const EquipSO& piece) const {
    // Experience is a running total that a new level does not reset: 40 on the piece and 3 stones
    // of 20 make 100.
    const int exp = piece.exp + ChosenStones().Amount() * qianHuaItemSO->exp;
    const int reached = equipConfig->GetEquipLevelUpByExp(&piece, exp); // 0 below the first threshold
    const int next = equipConfig->GetEquipLevelNeedExp(reached + 1);
    // Where the table gives 0 for the next level, the total is measured against itself and the bar
    // is full. Otherwise 100 out of 400 gives 0.25, and a need of 0 gives an empty bar.
    const int need = next != 0 ? next : exp;
    // The piece's own level is the floor, so spending stones cannot lower it.
    return {exp, std::max(reached, piece.level), need > 0 ? float(exp) / float(need) : 0};
}

std::string QianHuaUI::ModifierLines(const EquipSO& piece, int rise) const {
    std::string lines;
    for (const MyStat& stat : piece.modifiers.GetAll()) {
        // Just the first modifier's line carries the green preview.
        const bool first = lines.empty();
        lines += fmt::format("{:<10}{:<10}", StatString::Stats.at(stat.type).name, stat.Value());
        if (first && rise > 0) {
            const float grown = (equipConfig->GetAttrUpValue(stat.type) + 1) * float(rise) * stat.Value();
            lines += fmt::format("  <color=green>>  {:<10}</color>", grown);
        }
        lines += '\n';
    }
    return lines;
}

void QianHuaUI::UpdateStones() {
    const int stones = PlayerBag().GetItemTotal(qianHuaItemSO).Amount();
    itemSlider->SetRange(0, float(stones));
    qianhuatext->SetText(fmt::format("强化石 {}/{}", itemSlider->Value(), stones));
}

void QianHuaUI::PlayLevelBar(float progress, bool rises) {
    const auto run = [this](float from, float to) {
        return Tweens::Value(from, to, kBarSeconds, [this](float value) { lvSlider->SetValue(value); });
    };
    Sequence bar;
    // On a rise the bar first fills up from where it stands, then starts again from 0 towards the
    // new progress. Without one it runs from 0 straight away.
    if (rises)
        bar.Then(run(lvSlider->Value(), 1));
    // The old run has to end first, or two of them would write to the slider at once.
    Stop(levelBar_);
    levelBar_ = Play(bar.Then(run(0, progress)));
}

} // namespace QEL::inline UI
