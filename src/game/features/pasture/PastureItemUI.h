// One animal place in the pasture window. An animal item that is dropped on an empty one comes to life there.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Slider.h"
#include "game/features/pasture/AnimalLogic.h"
#include "game/ui/SlotInterfaces.h"

namespace QEL::inline UI {

/// Its sibling index is the number of its place.
class PastureItemUI : public Component, public IDrag {
public:
    Button* frame = nullptr;
    const Sprite *selectSprite = nullptr, *defaultSprite = nullptr;
    Picture* icon = nullptr;
    Label* emptyLable = nullptr;
    /// The two share a parent, which is hidden while the place is empty.
    Slider *hungerSlider = nullptr, *growSlider = nullptr;

    AnimalLogic* GetLogic() const { return logic_; }
    /// Null empties the place.
    void Init(AnimalLogic* animalLogic);
    void UpdateUI();

    void Select() { frame->sprite = selectSprite; }
    void Unselect() { frame->sprite = defaultSprite; }
    void DragHandle(SceneObject& target) override;

private:
    void OnFrame() override { UpdateSlider(); }
    void UpdateSlider();
    void UpdateSlot();

    Slot slot_; // the item that the animal was made from
    Handle<AnimalLogic> logic_;
};

} // namespace QEL::inline UI
