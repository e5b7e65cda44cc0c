// The bag window in three columns: the player, the slots, and the chosen stack.
#include "game/features/bag/BagUI.h"
#include "game/features/bag/HotInventory.h"
#include "game/features/bag/Purse.h"
#include "game/ui/SlotWidgets.h"
#include "game/ui/Window.h"

namespace QEL::inline UI {

namespace {

/// It opens over other windows, and so hides any of them whole.
constexpr float2 kBody = kLargestBody;

struct WornPlace {
    EquipSlotType type;
    const char *hint, *caption;
};
// The order is the layout: AddEquipment fills rows of three from the left, so the first three
// entries form the top row. A seventh entry would start a third row at y 105, in a well only 106
// high.
constexpr WornPlace kWornPlaces[] = {
    {EquipSlotType::LeftWeapon, "hint_weapon", "武器"},  {EquipSlotType::Helmet, "hint_helmet", "头盔"},
    {EquipSlotType::RightWeapon, "hint_shield", "盾牌"}, {EquipSlotType::Trinkets, "hint_trinket", "饰品"},
    {EquipSlotType::Armor, "hint_armor", "护甲"},        {EquipSlotType::Shoes, "hint_shoes", "鞋子"},
};

void AddEquipment(SceneObject& body, BagUI& bag) {
    AddHeading(body, At(2, 0, 120, 18), "装备");
    SceneObject& well = AddInset(body, At(0, 20, 124, 106));
    for (int i = 0; const WornPlace& place : kWornPlaces) {
        // Remainder and integer division give column and row. Entry 4, the armor, falls in column
        // 1 of row 1, so its corner is (10 + 38, 7 + 49) = (48, 56), and its caption spans y 85 to
        // 99.
        const float2 corner = float2(10, 7) + float2(int2(i % 3, i / 3)) * float2(38, 49);
        // BagUI::OnStart walks this list to give each view the player as its target; a view left
        // out would not get one there.
        bag.equipSlotScripts.push_back(
            &AddSlotView<EquipSlotScript>(well, SlotAt(corner.x, corner.y), place.hint, place.type));
        AddLabel(well, At(corner.x, corner.y + 29, 28, 14), place.caption, Anchor::kCenter, Theme::kMuted);
        ++i;
    }
}

// Makes one mirror for each view that the hot bar has at this moment, so the bar's views must
// exist before the bag is built.
void AddHotBarMirror(SceneObject& body, BagUI& bag, const HotInventory& hotBar) {
    AddHeading(body, At(134, 184, 188, 16), "快捷栏");
    SceneObject& well = AddInset(body, At(132, 202, 192, 34));
    for (float x = 3; HotSlotScript * view : hotBar.Views()) {
        bag.slotScripts.push_back(&AddSlotView<LinkHotSlotScript>(well, SlotAt(x, 3), "", *view));
        x += Theme::kSlotPitch;
    }
    AddLabel(body, At(132, 242, 192, 36), "把物品拖到快捷栏或装备栏\n关上背包后，点击快捷栏使用", Anchor::kCenter,
             Theme::kMuted);
}

// BagPanelUI uses the pointers set here without a null check, and already in OnCreate, through
// HideItemInfo and FollowStack. All of them must be set before that runs.
void AddItemInfo(BagPanelUI& page) {
    SceneObject& column = AddArea(page.Object(), At(332, 0, 150, kBody.y));
    AddHeading(column, At(2, 0, 40, 18), "详情");
    AddPurse(column, At(60, 0, 90, 18));

    SceneObject& well = AddInset(column, At(0, 20, 150, 202));
    page.prompt = &AddLabel(well, Fill(6), "点击物品查看详情", Anchor::kCenter, Theme::kMuted).Object();
    SceneObject& details = *(page.details = &AddArea(well, Fill(6), "details"));
    page.icon = &AddIcon(details, At(0, 0, 32, 32));
    page.titleText = &AddLabel(details, At(38, 0, 100, 16), "", Anchor::kLeft);
    page.priceText = &AddCoinLabel(details, At(37, 16, 100, 16));
    page.descText = &AddLabel(details, At(0, 40, 138, 124));
    // Describe stops at the shorter of the two lists, so an item with three actions shows the
    // first two. The widths 67 + 4 + 67 make up the 138 of the description above.
    page.buttons = {&AddDialogButton(details, At(0, 166, 67, 24)), &AddDialogButton(details, At(71, 166, 67, 24))};

    page.sellButton = &AddButton(column, At(0, 226, 73, 24), "出售一个", [&page] { page.OnSell(); });
    page.allSellButton = &AddButton(column, At(77, 226, 73, 24), "全部出售", [&page] { page.OnAllSell(); });
    page.splitButton = &AddButton(column, At(0, 254, 150, 24), "拆分", [&page] { page.OnSplit(); });
}

BagPanelUI& AddBagPage(SceneObject& body) {
    auto& page = AddPage<BagPanelUI>(body, Fill(), "bag_panel");
    AddHeading(page.Object(), At(2, 130, 120, 16), "属性");
    page.attrText = &AddLabel(AddInset(page.Object(), At(0, 148, 124, 130)), At(5, 5, 119, 120));
    page.attrText->style.wraps = false;
    page.attrText->style.lineGap = 1;
    // 6 times 5 cells match the 30 slots of kSlotCount, so the two must change together. The
    // page's first Open puts the views in.
    page.slotParent = &AddGrid(page.Object(), GridAt(132, 20, 6, 5)).Object();
    AddItemInfo(page);
    return page;
}

} // namespace

BagUI& BuildBagPanel(SceneObject& parent, const HotInventory& hotBar) {
    const auto window = AddWindow<BagUI>(parent, "bag", "背包", kBody);
    BagUI& bag = window.panel;
    bag.openPause = true;
    // The page comes first: it stays open when the window closes, and as a first child it outranks no other panel.
    bag.bagPanelUi = &AddBagPage(window.body);
    // BagUI::Open opens the page only if it is the current tab's panel, so the tab must hold this
    // same page.
    bag.tabGroup = &AddTabs(window.body, At(132, 0, 60, 18), {{"物品", bag.bagPanelUi}});
    AddEquipment(window.body, bag);
    AddHotBarMirror(window.body, bag, hotBar);
    return bag;
}

} // namespace QEL::inline UI
