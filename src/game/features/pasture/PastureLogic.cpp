/*
 * Owns the animals by place number and keeps DynamicLogicManager informed of them. Adding one
 * registers it and subscribes to its death, which leads back to RemoveAnimal.
 */
#include "game/features/pasture/PastureLogic.h"

#include "game/features/pasture/PastureUI.h"
#include "game/map/DynamicLogicManager.h"
#include "game/ui/UIManager.h"

namespace QEL::inline Logic {

void PastureLogic::Interact() {
    UIManager::Instance()->GetUI<PastureUI>()->Open(*this);
}

AnimalLogic& PastureLogic::AddAnimal(std::unique_ptr<AnimalLogic> animalLogic, int index) {
    // Also checks the index: at() throws on a bad one before places_[index] is reached.
    RemoveAnimal(index);
    Place& place = places_[index];
    place.animal = std::move(animalLogic);
    DynamicLogicManager::Instance()->Add(place.animal.get());
    place.onDie = place.animal->DieEvent.Subscribe([this](const AnimalLogic& logic) { OnAnimalDie(logic); });
    return *place.animal;
}

void PastureLogic::RemoveAnimal(const AnimalLogic& animalLogic) {
    for (int i = 0; i < MAX_COUNT; ++i)
        if (AnimalAt(i) == &animalLogic)
            return RemoveAnimal(i);
}

void PastureLogic::RemoveAnimal(int index) {
    Place vacated = std::exchange(places_.at(index), {});
    if (!vacated.animal)
        return;
    DynamicLogicManager& manager = *DynamicLogicManager::Instance();
    manager.Remove(*vacated.animal);
    // Handed over rather than destroyed here, because this can run inside the animal's own
    // DieEvent.
    manager.Retire(std::move(vacated.animal));
}

void PastureLogic::OnDispose() {
    // The animals go first, as they hold references to both inventories.
    for (int i = 0; i < MAX_COUNT; ++i)
        RemoveAnimal(i);
    foodInventory.Destroy();
    coproductInventory.Destroy();
}

} // namespace QEL::inline Logic
