// The part of the pasture window that describes the selected animal, and shows the pasture's food and produce.
#pragma once

#include "game/features/pasture/PastureLogic.h"
#include "game/ui/SlotScript.h"

namespace QEL::inline UI {

class PastureInfoUI : public Component {
public:
    Picture* icon = nullptr;
    Label* infoText = nullptr;
    std::array<SlotScript*, PastureLogic::MAX_COUNT> foods{}, coproducts{};

    /// The animal may be null.
    void UpdateUI(PastureLogic& logic, const AnimalLogic* animalLogic);
    void UpdateText(const AnimalLogic* logic);
    void UpdateInv(PastureLogic& logic);

    void OnClickSlot(SlotScript& script) const;
    /// Moves the view's whole stack into the bag, or nothing.
    static void AddItem(SlotScript& script);

private:
    void OnCreate() override;
};

} // namespace QEL::inline UI
