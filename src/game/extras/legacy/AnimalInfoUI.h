// The older window for a single animal: its age, what it yields and what it likes.
#pragma once

#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "game/extras/legacy/AnimalObject.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class AnimalInfoUI : public UIBase {
public:
    Slider* hungerScrollbar = nullptr;
    Slider* ripenScrollbar = nullptr;
    Label* infoText = nullptr;

    using UIBase::Open;
    void Open(AnimalObject& animalObject);
    void Close() override;

private:
    void OnFixedStep() override { Refresh(); }
    void Refresh();

    Handle<AnimalObject> animalObject_;
};

AnimalInfoUI& BuildAnimalInfoPanel(SceneObject& parent);

} // namespace QEL::inline UI
