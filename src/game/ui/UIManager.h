// The registry of panels: finds them by flag or class, and keeps only the topmost open one interactable.
#pragma once

#include "game/items/Slot.h"
#include "game/services/SceneSingleton.h"
#include "game/ui/SlotInterfaces.h"
#include "game/ui/UIBase.h"

#include <typeinfo>

namespace QEL::inline Manager {

/// Registers the panels that exist when it is created.
class UIManager : public Component {
public:
    static UIManager* Instance() { return Locate<UIManager>(); }

    /// Of two panels with one flag, the first holds.
    void AddUI(UIBase& ui);

    /// Null when the panel is not a `T`. A flag that is not registered raises an error.
    template <std::derived_from<UIBase> T>
    T* GetUI(std::string_view flag) const {
        return dynamic_cast<T*>(&PanelOf(flag));
    }

    /// The first panel of exactly this class, or null.
    template <std::derived_from<UIBase> T>
    T* GetUI() const {
        return static_cast<T*>(FindExactly(typeid(T)));
    }

    /// The top panel is the open one with the highest sibling index.
    void UpdateInteractable();

    static void SetSlot(IClickable& view, const Slot* slot);
    /// Like `SetSlot` it shows the count, but not a count of 1, and it leaves the icon's sprite alone.
    static void UpdateStackSize(IClickable& view);

private:
    void OnCreate() override;

    UIBase* Find(std::string_view flag) const;
    UIBase& PanelOf(std::string_view flag) const;
    UIBase* FindExactly(const std::type_info& type) const;

    std::vector<Handle<UIBase>> list_;
};

} // namespace QEL::inline Manager
