/*
 * Lays out a strip of equal tabs and switches between their pages. A click runs from the button
 * through its `NavTabButton` to the group, which unselects every tab before it selects the clicked
 * one.
 */
#include "game/ui/TabGroup.h"

namespace QEL::inline UI::inline Components {

void NavTabButton::OnButton() {
    tabGroup.OnTabClick(*this);
}

void NavTabButton::Selected() {
    image_.color = selectColor;
    if (ui)
        ui->Open();
}

void NavTabButton::UnSelected() {
    image_.color = unselectColor;
    if (ui)
        ui->Close();
}

void TabGroup::OnTabClick(NavTabButton& navTabButton) {
    // This includes the clicked tab, so a click on the current tab closes its page and opens it
    // again.
    ResetTabs();
    navTabButton.Selected();
    current_ = &navTabButton;
}

void TabGroup::ResetTabs() {
    for (NavTabButton* tab : tabButtons)
        tab->UnSelected();
}

TabGroup& AddTabs(SceneObject& parent, Placement place, const std::vector<Tab>& tabs) {
    constexpr float kGap = 2;
    SceneObject& strip = AddArea(parent, place, "tabs");
    TabGroup& group = strip.Add<TabGroup>();
    const float2 along = place.size.x >= place.size.y ? float2(1, 0) : float2(0, 1);
    // There is one gap fewer than tabs, so a gap is added before dividing: three tabs in a width
    // of 100 get a pitch of 102 / 3 = 34 and are 32 wide.
    const float2 pitch = along * glm::floor((place.size + kGap) / float(tabs.size()));
    const float2 size = pitch - along * kGap + (1.0f - along) * place.size;

    float2 corner{};
    for (const Tab& tab : tabs) {
        SceneObject& object = strip.AddChild(tab.caption);
        Button& button = object.Add<Button>(At(corner.x, corner.y, size.x, size.y), &Theme::Art("tab"));
        button.color = group.tabButtons.empty() ? Theme::kTabSelected : Theme::kTabUnselected;
        AddLabel(object, {.offset = {0, 1}}, tab.caption, Anchor::kCenter);
        NavTabButton& nav = object.Add<NavTabButton>(group, button, tab.page);
        button.OnClick([&nav] { nav.OnButton(); });
        group.tabButtons.push_back(&nav);
        corner += pitch;
    }
    return group;
}

} // namespace QEL::inline UI::inline Components
