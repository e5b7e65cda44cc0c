// Tabs of the workbench that have a place in the strip but nothing to do: they only open and close.
#pragma once

#include "game/ui/UIManager.h"

namespace QEL::inline UI {

class SkillPanelUI : public UIBase {
public:
    void Open() override { SetShown(true); }
    void Close() override { SetShown(false); }
};

class ReservedEquipTab : public UIBase {
public:
    void Open() override { Show(true); }
    void Close() override { Show(false); }

private:
    void Show(bool shown) {
        SetShown(shown);
        UIManager::Instance()->UpdateInteractable();
    }
};

/// Cutting sockets.
class DaKongUI : public ReservedEquipTab {};
/// Setting gems into them.
class XianQianUI : public ReservedEquipTab {};
/// Rolling a piece's modifiers anew.
class XiLianUI : public ReservedEquipTab {};

} // namespace QEL::inline UI
