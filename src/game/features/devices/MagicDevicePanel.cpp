// Stats and the three cards above; food, the bag and the description of a clicked card below.
#include "game/features/devices/MagicDeviceInfoUI.h"
#include "game/items/FoodSO.h"
#include "game/ui/SlotWidgets.h"
#include "game/ui/Window.h"

namespace QEL::inline UI {
namespace {

using Theme::kLine;

// The body has two rows. Upper wells start at 16, below their headings, and end at 154, which
// leaves 4 before the lower headings at 158. Lower wells run from 174 to 268.
constexpr float kUpperTop = 16, kUpperHeight = 138;
constexpr float kLowerHeading = 158, kLowerTop = 174, kLowerHeight = 94;
// Its height is derived from the lower wells, so the body ends where they do. The width of 476 is
// where both the third card (364 + 112) and the card description (314 + 162) end.
constexpr float2 kBody{476, kLowerTop + kLowerHeight};

// In a well 128 wide the name takes 6 to 32 and the bar 34 to 122, so 6 stay free on either side.
HealthBar& AddNamedBar(SceneObject& well, float y, std::string name, Color color) {
    AddHeading(well, At(6, y, 26, kLine), std::move(name));
    return AddHealthBar(well, At(34, y + 2, 88, 10), color);
}

void AddStats(SceneObject& body, MagicDeviceInfoUI& panel) {
    AddHeading(body, At(0, 0, 128, kLine), "属性");
    SceneObject& well = AddInset(body, At(0, kUpperTop, 128, kUpperHeight));
    panel.hpBar = &AddNamedBar(well, 7, "生命", Theme::kHealth);
    panel.mpBar = &AddNamedBar(well, 23, "魔法", Theme::kMana);
    // Names and values share this one rectangle, the values set against its right edge. A name
    // stands opposite its value only while both texts have the same number of lines; there is room
    // for six.
    constexpr Placement kColumns = At(6, 46, 116, 6 * kLine);
    panel.statNameLabel = &AddLabel(well, kColumns);
    panel.statValueLabel = &AddLabel(well, kColumns, "", Anchor::kTopRight, Theme::kHeading);
}

// The type goes to the slot view and also picks the heading, where every type but `Active` is
// called passive.
CardSlotScript& AddCard(SceneObject& body, float x, BuffType type) {
    SceneObject& plate = AddInset(body, At(x, kUpperTop, 112, kUpperHeight));
    CardSlotScript& view = AddSlotView<CardSlotScript>(plate, SlotAt(5, 5), "hint_card", type);
    AddHeading(plate, At(38, 5, 70, Theme::kSlot), type == BuffType::Active ? "主动卡" : "被动卡");
    view.descLabel = &AddLabel(plate, At(6, 36, 102, 7 * kLine));
    return view;
}

void AddCards(SceneObject& body, MagicDeviceInfoUI& panel) {
    AddHeading(body, At(134, 0, 40, kLine), "技能卡");
    AddLabel(body, At(176, 0, 300, kLine), "点击格子列出可放的物品，拖入装上，再点击取回", Anchor::kLeft,
             Theme::kMuted);
    // The cards stand 115 apart, which is their width of 112 and a gap of 3: 134, 249 and 364.
    panel.activeCardSlot = &AddCard(body, 134, BuffType::Active);
    panel.passiveCardSlots = {&AddCard(body, 249, BuffType::Passive), &AddCard(body, 364, BuffType::Passive)};
}

/// A food slot, with the slider of its use rate beside it.
std::pair<FuelSlotScript*, SliderText*> AddFoodRow(SceneObject& well, float y, std::string rateFormat) {
    FuelSlotScript& view = AddSlotView<FuelSlotScript>(well, SlotAt(6, y + 2), "hint_food", typeid(FoodSO));
    Label& label = AddLabel(well, At(40, y, 124, kLine));
    Slider& slider = AddSlider(well, At(40, y + 16, 124, 16), 0, MagicDeviceInfoUI::kPercent);
    // Whole steps keep the slider's value equal to what the `{:.0f}` formats show.
    slider.wholeNumbers = true;
    // The text component sits on the slider's own object and is handed the slider and the label
    // above it.
    return {&view, &slider.Object().Add<SliderText>(slider, label, std::move(rateFormat))};
}

void AddFood(SceneObject& body, MagicDeviceInfoUI& panel) {
    AddHeading(body, At(0, kLowerHeading, 28, kLine), "食物");
    AddLabel(body, At(30, kLowerHeading, 140, kLine), "装置不会自行食用", Anchor::kLeft, Theme::kMuted);
    SceneObject& well = AddInset(body, At(0, kLowerTop, 170, kLowerHeight));
    // Each row is 32 high, so the rows cover 9 to 41 and 52 to 84 of a well that is 94 high.
    std::tie(panel.hpSlot, panel.hpSliderText) = AddFoodRow(well, 9, "生命食用线 {:.0f}%");
    std::tie(panel.mpSlot, panel.mpSliderText) = AddFoodRow(well, 52, "魔法食用线 {:.0f}%");
}

void AddBag(SceneObject& body, MagicDeviceInfoUI& panel) {
    AddHeading(body, At(176, kLowerHeading, 132, kLine), "背包");
    const Placement grid = GridAt(176, kLowerTop, 4, 3);
    panel.slotContent = &AddGrid(body, grid).Object();
    // It takes the same rectangle as the grid, so the hint is centred where the cells appear.
    panel.emptyGridLabel = &AddLabel(body, grid, "先点击一个\n卡槽或食物槽", Anchor::kCenter, Theme::kMuted);

    AddHeading(body, At(314, kLowerHeading, 162, kLine), "卡牌说明");
    panel.itemDescLabel = &AddLabel(AddInset(body, At(314, kLowerTop, 162, kLowerHeight)), Fill(5));
}

} // namespace

// The four builders fill the panel's pointers, so callers get it back with its widgets already
// set. Each builder places its parts at fixed coordinates in the body, so widening one means
// moving its neighbours by hand.
MagicDeviceInfoUI& BuildMagicDevicePanel(SceneObject& parent) {
    const auto window = AddWindow<MagicDeviceInfoUI>(parent, MagicDeviceInfoUI::kFlag, "魔法装置", kBody);
    MagicDeviceInfoUI& panel = window.panel;
    panel.titleLabel = &window.title;
    AddStats(window.body, panel);
    AddCards(window.body, panel);
    AddFood(window.body, panel);
    AddBag(window.body, panel);
    return panel;
}

} // namespace QEL::inline UI
