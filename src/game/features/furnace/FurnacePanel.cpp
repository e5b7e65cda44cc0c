// The layout of the furnace's window: products on the left, the furnace and the player's fuel on the right.
#include "game/features/furnace/AutoCraftUI.h"
#include "game/items/ItemKinds.h"
#include "game/ui/SlotWidgets.h"
#include "game/ui/Window.h"

namespace QEL::inline UI {
namespace {

// The fuel views stand 32 apart from 10 on, so the eighth starts at 234 in a row 272 wide.
constexpr int kIngredientCells = 3, kFuelViews = 8;
// Puts the ingredient cells at 10, 48 and 86, clear of the time and the progress bar, which start
// at 124.
constexpr float kIngredientPitch = 38;

void AddProducts(AutoCraftUI& panel, SceneObject& column) {
    AddHeading(column, At(2, 0, 130, Theme::kLine), "选择产物");
    panel.recipeContent = &AddGrid(column, GridAt(0, 16, 4, 2)).Object();

    // Ends at 84 + 130 = 214, the full height of the body.
    SceneObject& info = AddInset(column, At(0, 84, 132, 130));
    panel.itemIcon = &AddIcon(info, At(50, 5, 32, 32));
    panel.itemInfoText = &AddLabel(info, At(6, 40, 120, 56), "", Anchor::kTop);
    panel.needText = &AddLabel(info, At(6, 98, 120, 28), "", Anchor::kBottom, Theme::kTan);
}

void AddHearth(AutoCraftUI& panel, SceneObject& hearth) {
    AddHeading(hearth, At(10, 4, 110, Theme::kLine), "材料（取自背包）");
    // The order of creation is the order in which `UpdateRecipeUI` hands out the ingredients.
    for (int i = 0; i < kIngredientCells; ++i)
        panel.needSlots.push_back(&AddRecipeSlot(hearth, SlotAt(10 + kIngredientPitch * float(i), 20)));

    panel.craftTimeText = &AddLabel(hearth, At(124, 14, 96, Theme::kLine), "", Anchor::kLeft, Theme::kMuted);
    panel.craftScrollbar = &AddBar(hearth, At(124, 29, 80, 10), Theme::kGood);
    AddPicture(hearth, At(206, 26, 16, 16), "icon_arrow");

    AddHeading(hearth, At(230, 4, 30, Theme::kLine), "成品");
    panel.mergeSlot = &AddSlotView<AutoCraftSlotScript>(hearth, SlotAt(228, 20));
    AddLabel(hearth, At(214, 49, 56, Theme::kLine), "点击取出", Anchor::kCenter, Theme::kMuted);

    AddHeading(hearth, At(12, 70, 30, Theme::kLine), "燃料");
    // The item type is passed along so that the slot is tied to fuel; `FuelIn` looks for the same
    // type in the bag.
    panel.fuelSlot = &AddSlotView<FuelSlotScript>(hearth, SlotAt(10, 86), "", typeid(FuelItemSO));
    panel.fuelSlot->warnCount = 2;
    AddPicture(hearth, At(44, 84, 16, 16), "icon_flame");
    panel.fuelScrollbar = &AddBar(hearth, At(62, 88, 194, 10), Theme::kFire);
    panel.fuelText = &AddLabel(hearth, At(46, 101, 210, Theme::kLine), "← 没有燃料了", Anchor::kLeft, Theme::kBad);
}

void AddFuelGrid(AutoCraftUI& panel, SceneObject& row) {
    for (int i = 0; i < kFuelViews; ++i)
        panel.fuelSlotScripts.push_back(&AddSlotView(row, SlotAt(10 + 32 * float(i), 3)));
}

} // namespace

AutoCraftUI& BuildFurnacePanel(SceneObject& parent) {
    // The width is the product column of 132, a gap of 8 and the right side of 272.
    const auto window = AddWindow<AutoCraftUI>(parent, AutoCraftUI::kFlag, "熔炉", {412, 214});
    AutoCraftUI& panel = window.panel;
    SceneObject& body = window.body;
    // `Init` walks this list when the panel starts and makes one button for each entry, so it has
    // to be set while the panel is being built.
    panel.unlockList = &LoadRes::Load<ItemUnlockList>("Config/FurnaceUnlocks.asset");

    AddProducts(panel, body);
    // On the right side the hearth takes 0 to 124, the heading starts at 129, the fuel row takes
    // 145 to 179, and the message and the button share the rest.
    AddHearth(panel, AddInset(body, At(140, 0, 272, 124)));
    AddHeading(body, At(142, 129, 270, Theme::kLine), "背包里的燃料：拖到上面的燃料格");
    AddFuelGrid(panel, AddInset(body, At(140, 145, 272, 34)));

    panel.errorText = &AddLabel(body, At(142, 185, 166, 28), "", Anchor::kRight, Theme::kBad);
    // Needed as early as the label: `Init` selects a product, and that already goes through
    // `ShowError`, which uses both.
    panel.errorGlow = &AddAfterglow(*panel.errorText);
    // The handler keeps a reference to the panel, so the button must not outlive it. Both belong
    // to the same window.
    AddButton(
        body, At(316, 186, 96, 28), "开始熔炼", [&panel] { panel.OnCraft(); }, ButtonStyle::Primary);
    return panel;
}

} // namespace QEL::inline UI
