// A strip of tabs, each of which opens its own page and closes the others.
#pragma once

#include "game/ui/UIBase.h"
#include "game/ui/Widgets.h"

namespace QEL::inline UI::inline Components {

class TabGroup;

class NavTabButton : public Component {
public:
    NavTabButton(TabGroup& group, Picture& face, UIBase* page) : tabGroup(group), ui(page), image_(face) {}

    TabGroup& tabGroup;
    /// A tab without a page only changes colour.
    UIBase* ui;
    Color selectColor = Theme::kTabSelected, unselectColor = Theme::kTabUnselected;

    void OnButton();
    void Selected();
    void UnSelected();

private:
    Picture& image_;
};

class TabGroup : public Component {
public:
    std::vector<NavTabButton*> tabButtons;

    /// The first tab until one is clicked, although nothing has opened its page.
    NavTabButton* Current() const { return current_ || tabButtons.empty() ? current_ : tabButtons.front(); }
    void OnTabClick(NavTabButton& navTabButton);
    void ResetTabs();

private:
    NavTabButton* current_ = nullptr;
};

struct Tab {
    std::string caption;
    UIBase* page = nullptr;
};

/// Tabs of equal size that share `place`: side by side if it is wide, one below the other if it is tall.
TabGroup& AddTabs(SceneObject& parent, Placement place, const std::vector<Tab>& tabs);

} // namespace QEL::inline UI::inline Components
