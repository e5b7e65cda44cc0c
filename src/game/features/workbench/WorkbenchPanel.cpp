// The layout of the workbench's window: tabs on top, the current tab's page, and the bag's equipment below.
#include "game/features/workbench/CraftUI.h"
#include "game/features/workbench/DuanZaoUI.h"
#include "game/features/workbench/FenJieUI.h"
#include "game/features/workbench/QianHuaUI.h"
#include "game/features/workbench/ReservedTabs.h"
#include "game/ui/SlotWidgets.h"
#include "game/ui/Window.h"

#include <fmt/core.h>

namespace QEL::inline UI {
namespace {

using Theme::kLine;

constexpr float kWidth = 446;
// The page spans y 26 to 222, between the tabs, which end at 22, and the equipment row, which
// starts at 228.
constexpr Placement kPage = At(0, 26, kWidth, 196);
// Sits in the page's bottom right corner: 350 + 96 reaches the width of 446, and 170 + 26 the
// height of 196.
constexpr Placement kActionButton = At(kWidth - 96, 170, 96, 26);

/// A slider for a count, between buttons that step it by one.
Slider& AddCountSlider(SceneObject& parent, float x, float y, float width) {
    constexpr float kStep = 20, kGap = 3;
    // The buttons and gaps come out of the given width. At x 0 and width 222 the slider starts at
    // 23 and is 176 wide, which leaves a gap of 3 before the plus button at 202.
    Slider& slider = AddSlider(parent, At(x + kStep + kGap, y + 2, width - 2 * (kStep + kGap), 16));
    slider.wholeNumbers = true;
    // The handler keeps a reference to the slider, so the slider must live as long as its buttons.
    AddButton(parent, At(x, y, kStep, kStep), "-", [&slider] { slider.SetValue(slider.Value() - 1); });
    AddButton(parent, At(x + width - kStep, y, kStep, kStep), "+", [&slider] { slider.SetValue(slider.Value() + 1); });
    return slider;
}

UIBase* AddForgingPage(SceneObject& body) {
    // The tab's pointers start out null and its methods use most of them unchecked, so this
    // function has to set them before the tab is first opened.
    auto& tab = AddPage<DuanZaoUI>(body, kPage);
    SceneObject& page = tab.Object();
    tab.config = &LoadRes::Load<ItemUnlockList>("Config/ForgeUnlocks.asset");

    AddHeading(page, At(2, 0, 220, kLine), "选择物品（暗色的还缺材料）");
    tab.itemContent = &AddGrid(page, GridAt(0, 16, 7, 5)).Object();

    SceneObject& info = AddInset(page, At(228, 0, 218, 166));
    tab.titleText = &AddLabel(info, At(7, 5, 204, kLine));
    // Shares its rectangle with the title: one is written from the left, the other from the right.
    tab.resultText = &AddLabel(info, At(7, 5, 204, kLine), "", Anchor::kTopRight, Theme::kBad);
    tab.descText = &AddLabel(info, At(7, 20, 204, 6 * kLine), "", Anchor::kTopLeft, Theme::kMuted);
    AddHeading(info, At(7, 106, 160, kLine), "所需材料（背包里有）");
    tab.ingredientsText = &AddLabel(info, At(7, 120, 160, 3 * kLine));
    tab.icon = &AddIcon(AddPicture(info, At(168, 116, 44, 44), "slot").Object(), Fill(4));

    tab.slider = &AddCountSlider(page, 0, 174, 222);
    // Moving the slider updates the amounts through this without waiting for the next frame's
    // Refresh().
    tab.Listen(tab.slider->changed, [&tab](float value) { tab.onValueChanged(value); });
    tab.amountText = &AddLabel(page, At(230, 171, 112, 26), "", Anchor::kLeft);
    AddButton(
        page, kActionButton, "开始打造", [&tab] { tab.OnCraft(); }, ButtonStyle::Primary);
    return &tab;
}

UIBase* AddDismantlingPage(SceneObject& body) {
    auto& tab = AddPage<FenJieUI>(body, kPage);
    SceneObject& page = tab.Object();

    AddHeading(page, At(2, 0, 282, kLine), "点击下方的装备放到这里，再点一次取回");
    tab.slotParent = &AddGrid(page, GridAt(0, 16, 9, 5)).Object();

    SceneObject& rates = AddInset(page, At(288, 16, 158, 124));
    AddHeading(rates, At(8, 6, 142, kLine), "每件装备可得晶石");
    // Loaded by the key that OnButton() uses, so the table shows the item that is handed out.
    const Sprite& crystal = LoadRes::Load<ItemSO>(FenJieUI::kCrystalKey).MyIcon();
    float y = 28;
    // The table asks YieldOf() for its numbers, so a changed rate shows up here by itself. A
    // quality that is listed here needs an entry in the colour table too.
    for (const auto& [quality, name] : QualityString::Str) {
        AddLabel(rates, At(24, y, 48, 16), fmt::format("<color={}>{}</color>", QualityColor::Colors.at(quality), name),
                 Anchor::kLeft);
        AddIcon(rates, At(88, y, 16, 16), &crystal);
        AddLabel(rates, At(108, y, 36, 16), fmt::format("x{}", FenJieUI::YieldOf(quality)), Anchor::kLeft);
        // Rows are 22 apart: four of them start at 28, 50, 72 and 94, and the last ends at 110,
        // inside the inset's height of 124.
        y += 22;
    }

    // Left empty here, because the tab rewrites it in each frame.
    tab.yieldText = &AddLabel(page, At(288, 146, 156, 20), "", Anchor::kRight, Theme::kHeading);
    AddButton(
        page, kActionButton, "开始分解", [&tab] { tab.OnButton(); }, ButtonStyle::Primary);
    return &tab;
}

UIBase* AddStrengtheningPage(SceneObject& body) {
    auto& tab = AddPage<QianHuaUI>(body, kPage);
    SceneObject& page = tab.Object();
    tab.equipConfig = &LoadRes::Load<EquipConfig>("Config/EquipConfig.asset");
    // Both assets are needed during the building itself: the labels below read the stone's icon
    // and experience through the tab.
    tab.qianHuaItemSO = &LoadRes::Load<QianHuaItemSO>("SO/Items/UpgradeStone.asset");

    AddHeading(page, At(2, 0, 220, kLine), "要强化的装备");
    SceneObject& piece = AddInset(page, At(0, 16, 238, 150));
    tab.qianhuaSlot = &AddSlotView<CraftSlotScript>(piece, At(10, 10, 44, 44), "hint_weapon");
    // A piece can also arrive by dragging, which does not pass through OnCraftSlotClick(), so the
    // page has to be redrawn from here.
    tab.Listen(tab.qianhuaSlot->OnDragHandlerEvent, [&tab] { tab.UpdateUI(); });
    tab.nameText = &AddLabel(piece, At(62, 10, 166, kLine));
    tab.lvtext = &AddLabel(piece, At(62, 27, 166, kLine));
    tab.lvSlider = &AddGauge(piece, At(62, 44, 166, 10), Theme::kGood);
    tab.attrtext = &AddLabel(piece, At(10, 66, 218, 4 * kLine));
    // The modifier lines are padded into columns, and the first may have a preview behind it;
    // wrapping would break the columns and use up the four lines.
    tab.attrtext->style.wraps = false;
    AddLabel(piece, At(10, 130, 218, kLine), "强化只提升等级，实际属性不变", Anchor::kLeft, Theme::kMuted);

    AddHeading(page, At(246, 0, 200, kLine), "花费");
    SceneObject& price = AddInset(page, At(244, 16, 202, 150));
    AddIcon(price, At(10, 12, 16, 16), &tab.qianHuaItemSO->MyIcon());
    tab.qianhuatext = &AddLabel(price, At(30, 12, 162, 16), "", Anchor::kLeft);
    tab.itemSlider = &AddCountSlider(price, 10, 34, 182);
    // The value is ignored because UpdateUI() reads the slider itself.
    tab.Listen(tab.itemSlider->changed, [&tab](float) { tab.OnSliderChange(); });
    AddLabel(price, At(10, 60, 182, kLine), fmt::format("每颗强化石增加{}点经验", tab.qianHuaItemSO->exp),
             Anchor::kLeft, Theme::kMuted);
    AddPicture(price, At(10, 94, 16, 16), "icon_coin");
    AddLabel(price, At(30, 94, 30, 16), "金币", Anchor::kLeft);
    tab.cointext = &AddLabel(price, At(60, 94, 132, 16), "", Anchor::kLeft, Theme::kHeading);
    AddLabel(price, At(10, 114, 182, kLine), "等级提升时才收取", Anchor::kLeft, Theme::kMuted);

    AddButton(
        page, kActionButton, "开始强化", [&tab] { tab.OnQianHuaButton(); }, ButtonStyle::Primary);
    return &tab;
}

// The panel type supplies the opening and closing; the page's content is the same notice for all
// of them.
template <class Panel>
UIBase* AddReservedPage(SceneObject& body) {
    auto& tab = AddPage<Panel>(body, kPage);
    AddLabel(AddInset(tab.Object(), Fill()), Fill(), "暂未开放", Anchor::kCenter, Theme::kMuted);
    return &tab;
}

} // namespace

CraftUI& BuildWorkbenchPanel(SceneObject& parent) {
    const auto window = AddWindow<CraftUI>(parent, CraftUI::kFlag, "工作台", {kWidth, 262});
    CraftUI& panel = window.panel;
    SceneObject& body = window.body;

    // Forging stands first because CraftUI::Open() clicks the first button of the strip. The pages
    // are built while this list is evaluated, which C++ does from left to right in braces.
    panel.tabGroup = &AddTabs(body, At(0, 0, kWidth, 22),
                              {{"锻造", AddForgingPage(body)},
                               {"分解", AddDismantlingPage(body)},
                               {"强化", AddStrengtheningPage(body)},
                               {"打孔", AddReservedPage<DaKongUI>(body)},
                               {"镶嵌", AddReservedPage<XianQianUI>(body)},
                               {"洗练", AddReservedPage<XiLianUI>(body)},
                               {"技能", AddReservedPage<SkillPanelUI>(body)}});

    AddHeading(body, At(2, 228, 40, 34), "背包里\n的装备");
    // The grid belongs to the window's body and not to a page, so it stays in view when the tab
    // changes. The dismantling tab puts its views back under this same object.
    panel.equipGridParent = &AddGrid(body, GridAt(44, 228, 13, 1)).Object();
    return panel;
}

} // namespace QEL::inline UI
