/*
 * Connects the pasture window to the PastureLogic it was opened for. Selecting, adding and
 * removing an animal each end in UpdatePasture, which sets the places, the info panel and the kill
 * button again from the pasture's state. The bag grid is filled separately, when the window opens.
 */
#include "game/features/pasture/PastureUI.h"

#include "game/combat/AnimBufferManager.h"
#include "game/items/PlayerBag.h"
#include "game/services/Cells.h"
#include "game/shell/GameManager.h"
#include "game/ui/SlotWidgets.h"

namespace QEL::inline UI {
namespace {

/// From the pasture's own cell.
constexpr CellBox kRange{{-1, 2}, {3, 6}};
// Lies inside kRange. For a pasture at (10, 20) the animal starts at (11, 24) and roams x from 9
// to 12 and y from 22 to 25.
constexpr int2 kBirthplace{1, 4};

Entity AddEntity(const AnimalLogic& animal) {
    const GameManager& game = *GameManager::Instance();
    const AnimationRenderData look{animal.WPos(), game.GetAnimInfoIndex(animal.so->animations.front()), kIdentity2x2};
    const AnimalIdleData wandering{.min = animal.rangeActivity.min,
                                   .max = animal.rangeActivity.max,
                                   .targetPos = animal.WPos(),
                                   .random = Xorshift::FromIndex(std::uint32_t(Time::FrameCount()))};
    return EntityGateway()->AddAnimal(look, Movement{.speed = 1}, wandering);
}

bool NamesAnimalOrFood(const Slot& slot) {
    return dynamic_cast<AnimalSO*>(slot.MyItemSo()) || dynamic_cast<FoodSO*>(slot.MyItemSo());
}

} // namespace

void PastureUI::OnStart() {
    for (PastureItemUI* item : pastureItems)
        Listen(item->frame->clicked, [this, item] { OnItemButton(*item); });
}

void PastureUI::OnFrame() {
    // AddAnimal and RemoveAnimal use logic_ without a test, so the window does not stay open once
    // it is null.
    if (IsOpen() && !logic_)
        Close();
}

void PastureUI::Open(PastureLogic& logic) {
    UIBase::Open();
    logic_ = logic;
    // A selection left from an earlier opening would mark a place in this pasture that nobody has
    // picked.
    select_ = nullptr;
    UpdateGrid();
    UpdatePasture();
}

void PastureUI::UpdateGrid() {
    // The old views go first, or the grid would show them beside the new ones.
    ReleaseSlotViews(*content);
    const std::vector<Slot*> listed = PlayerBag().GetItems(NamesAnimalOrFood);
    for (Slot* slot : listed)
        TakeSlotView(*content, *slot);
    emptyGridLabel->SetEnabled(listed.empty());
}

void PastureUI::UpdatePasture() {
    if (!logic_)
        return;
    for (int i = 0; i < PastureLogic::MAX_COUNT; ++i) {
        pastureItems[i]->Init(logic_->AnimalAt(i));
        pastureItems[i]->Unselect();
    }
    if (select_)
        select_->Select();
    infoUI->UpdateUI(*logic_, SelectedAnimal());
    killButton->interactable = SelectedAnimal() != nullptr;
}

void PastureUI::OnItemButton(PastureItemUI& item) {
    select_ = &item;
    UpdatePasture();
}

void PastureUI::OnKillButton() {
    if (const AnimalLogic* animal = SelectedAnimal())
        RemoveAnimal(*animal);
}

AnimalLogic& PastureUI::AddAnimal(AnimalSO& so, int index) {
    const int2 cell = logic_->pos;
    auto animal = std::make_unique<AnimalLogic>(so, CellBox{cell + kRange.min, cell + kRange.max},
                                                logic_->foodInventory, logic_->coproductInventory);
    // The position must be set before AddEntity, which copies it into the entity's look and first
    // target. The entity in turn is stored before the animal is moved into the pasture.
    animal->SetWPos(Utils::CellToWorld(cell + kBirthplace));
    animal->entity = AddEntity(*animal);
    AnimalLogic& added = logic_->AddAnimal(std::move(animal), index);
    UpdatePasture();
    return added;
}

void PastureUI::RemoveAnimal(const AnimalLogic& animalLogic) {
    logic_->RemoveAnimal(animalLogic);
    UpdatePasture();
}

} // namespace QEL::inline UI
