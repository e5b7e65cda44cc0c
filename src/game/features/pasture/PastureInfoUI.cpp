/*
 * Shows one pasture's stores and the animal selected in it. UpdateUI writes the text and icon from
 * the animal and ties the slot views to the pasture's inventories; clicks come back through an
 * event that slot views share.
 */
#include "game/features/pasture/PastureInfoUI.h"

#include "game/ui/UiUtils.h"

#include <fmt/format.h>

#include <algorithm>

namespace QEL::inline UI {

void PastureInfoUI::OnCreate() {
    Listen(SlotScript::OnClickSlotEvent, [this](SlotScript& script) { OnClickSlot(script); });
}

void PastureInfoUI::UpdateUI(PastureLogic& logic, const AnimalLogic* animalLogic) {
    UpdateText(animalLogic);
    UpdateInv(logic);
}

void PastureInfoUI::UpdateText(const AnimalLogic* logic) {
    icon->sprite = logic ? &logic->so->MyIcon() : nullptr;
    // Without an animal the placeholder text is set and the method ends here, before `logic` is
    // dereferenced below.
    if (!logic)
        return infoText->SetText("寿命: --天        年龄：--天\n状态：健康\n喜爱的食物: ");

    std::vector<std::string> liked;
    liked.reserve(logic->so->likeFoods.size());
    for (const FoodSO* food : logic->so->likeFoods)
        liked.push_back(food->title);
    infoText->SetText(fmt::format("寿命：{}天        年龄：{}天\n状态：健康\n喜欢食物：{}",
                                  Utils::GameTimeToString(float(logic->so->life)),
                                  Utils::GameTimeToString(logic->Age()), fmt::join(liked, "，")));
}

void PastureInfoUI::UpdateInv(PastureLogic& logic) {
    for (std::size_t i = 0; i < foods.size(); ++i) {
        // One index serves all four lists, as views and inventories are both sized by
        // PastureLogic::MAX_COUNT.
        foods[i]->SetMySlot(&logic.foodInventory.MySlots()[i]);
        coproducts[i]->SetMySlot(&logic.coproductInventory.MySlots()[i]);
    }
}

void PastureInfoUI::OnClickSlot(SlotScript& script) const {
    // Clicks on other slots arrive here too; only produce goes to the bag.
    if (std::ranges::count(coproducts, &script) > 0)
        AddItem(script);
}

void PastureInfoUI::AddItem(SlotScript& script) {
    script.ReturnToBag();
}

} // namespace QEL::inline UI
