// A barn with places for animals, the food that they eat and the things that they yield.
#pragma once

#include "game/features/pasture/AnimalLogic.h"

#include <array>

namespace QEL::inline Logic {

class PastureLogic : public ILogic<ItemSO> {
public:
    static constexpr int MAX_COUNT = 7;

    PastureLogic() { SetCanInteract(true); }

    MyInventory foodInventory{MAX_COUNT}, coproductInventory{MAX_COUNT};

    void Interact() override;

    /// Null for an empty place.
    AnimalLogic* AnimalAt(int index) const { return places_.at(index).animal.get(); }
    /// Starts the animal. One that was in the place is removed.
    AnimalLogic& AddAnimal(std::unique_ptr<AnimalLogic> animalLogic, int index);
    void RemoveAnimal(const AnimalLogic& animalLogic);
    void RemoveAnimal(int index);

private:
    struct Place {
        std::unique_ptr<AnimalLogic> animal;
        Subscription onDie;
    };

    void OnDispose() override;
    void OnAnimalDie(const AnimalLogic& logic) { RemoveAnimal(logic); }

    std::array<Place, MAX_COUNT> places_;
};

} // namespace QEL::inline Logic
