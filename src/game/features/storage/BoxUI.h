// The window of a box or a trough: its slots beside the bag's, to drag stacks between.
#pragma once

#include "game/items/MyInventory.h"
#include "game/ui/UIBase.h"
#include "game/ui/Widgets.h"

namespace QEL::inline UI {

class BoxUI : public UIBase {
public:
    static constexpr const char* kFlag = "box";

    Label* titleText = nullptr;
    SceneObject* slotParent = nullptr;
    SceneObject* bagSlotParent = nullptr;

    using UIBase::Open;
    /// Replaces whatever is on show.
    void Open(MyInventory& myInventory, std::string_view title);
    void Close() override;

    bool Shows(const MyInventory& myInventory) const { return shown_ == &myInventory; }

private:
    Handle<MyInventory> shown_;
};

BoxUI& BuildBoxPanel(SceneObject& parent);

} // namespace QEL::inline UI
