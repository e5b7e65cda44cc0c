// The pasture window: the animals' places, the bag's animals and food to drag from, and the slaughter button.
#pragma once

#include "game/features/pasture/PastureInfoUI.h"
#include "game/features/pasture/PastureItemUI.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

/// Walking away leaves it open. It is closed by its button, or when its pasture is gone.
class PastureUI : public UIBase {
public:
    std::array<PastureItemUI*, PastureLogic::MAX_COUNT> pastureItems{};
    PastureInfoUI* infoUI = nullptr;
    Button* killButton = nullptr;
    /// The grid of the bag's slots, and what stands in its place while it lists none.
    SceneObject* content = nullptr;
    Label* emptyGridLabel = nullptr;

    using UIBase::Open;
    void Open(PastureLogic& logic);
    void UpdateGrid();
    void UpdatePasture();

    void OnItemButton(PastureItemUI& item);
    void OnKillButton();

    /// A new animal in that place of the shown pasture, with its entity on the land behind the barn.
    AnimalLogic& AddAnimal(AnimalSO& so, int index);
    void RemoveAnimal(const AnimalLogic& animalLogic);

private:
    void OnStart() override;
    void OnFrame() override;

    AnimalLogic* SelectedAnimal() const { return select_ ? select_->GetLogic() : nullptr; }

    Handle<PastureLogic> logic_;
    PastureItemUI* select_ = nullptr;
};

PastureUI& BuildPasturePanel(SceneObject& parent);

} // namespace QEL::inline UI
