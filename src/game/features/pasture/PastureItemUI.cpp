/*
 * Shows one place and turns a dropped animal item into a living animal. The item moves into slot_
 * first, then PastureUI creates the animal, and Init ties it to this place.
 */
#include "game/features/pasture/PastureItemUI.h"

#include "game/features/pasture/PastureUI.h"
#include "game/ui/UIManager.h"

namespace QEL::inline UI {

void PastureItemUI::Init(AnimalLogic* animalLogic) {
    logic_ = animalLogic;
    UpdateUI();
}

void PastureItemUI::UpdateUI() {
    UpdateSlider();
    UpdateSlot();
}

void PastureItemUI::DragHandle(SceneObject& target) {
    const auto* from = target.Get<SlotScript>();
    if (!from || from->IsEmpty() || logic_)
        return;
    auto* animal = dynamic_cast<AnimalSO*>(from->MyItemSo());
    // Give comes first, so no animal is made unless the item was handed over.
    if (animal && slot_.Give(*from->MySlot()))
        Init(&UIManager::Instance()->GetUI<PastureUI>()->AddAnimal(*animal, Object().SiblingIndex()));
}

void PastureItemUI::UpdateSlider() {
    constexpr float kEasePerFrame = 0.1f;
    // Closes a tenth of the gap each frame: from 0 towards 1 it shows 0.1, then 0.19.
    hungerSlider->SetValue(logic_ ? std::lerp(hungerSlider->Value(), logic_->GetHungerPre(), kEasePerFrame) : 0);
    growSlider->SetValue(logic_ ? logic_->GetSpawnTimePre() : 0);
}

void PastureItemUI::UpdateSlot() {
    icon->sprite = logic_ ? &logic_->so->MyIcon() : nullptr;
    emptyLable->SetEnabled(!logic_);
    hungerSlider->Object().Parent()->SetActive(logic_ != nullptr);
    if (!logic_)
        slot_.ClearItem();
}

} // namespace QEL::inline UI
