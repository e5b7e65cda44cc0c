// A row of places, the selected animal below it, and then the pasture's two stores beside the bag.
#include "game/features/pasture/PastureUI.h"
#include "game/ui/SlotWidgets.h"
#include "game/ui/Window.h"

namespace QEL::inline UI {
namespace {

using Theme::kLine;

constexpr float2 kBody{430, 268}, kPlaceSize{58, 76};
// Seven places fill the body exactly: the last starts at 6 * 62 = 372 and, being 58 wide, ends at
// 430.
constexpr float kPlacePitch = 62, kStoresTop = 158;

void AddHintedHeading(SceneObject& body, float y, std::string heading, std::string hint) {
    AddHeading(body, At(0, y, 28, kLine), std::move(heading));
    AddLabel(body, At(30, y, 200, kLine), std::move(hint), Anchor::kLeft, Theme::kMuted);
}

// The name takes 5 to 19 and the gauge 19 to 53, which fits within a place's width of 58.
Slider& AddNamedGauge(SceneObject& gauges, float y, std::string name, Color color) {
    AddLabel(gauges, At(5, y, 14, kLine), std::move(name), Anchor::kLeft, color);
    return AddGauge(gauges, At(19, y + 2, 34, 10), color);
}

PastureItemUI& AddPlace(SceneObject& row, int index) {
    SceneObject& object = row.AddChild("place");
    const Sprite* plain = &Theme::Art("slot");
    Button& frame = object.Add<Button>(At(float(index) * kPlacePitch, 0, kPlaceSize.x, kPlaceSize.y), plain);
    // Both gauges get a parent of their own, because PastureItemUI hides that parent while the
    // place is empty. The frame and the empty label must stay outside it to remain visible.
    SceneObject& gauges = AddArea(object, Fill(), "gauges");

    auto& place = object.Add<PastureItemUI>();
    place.frame = &frame;
    place.defaultSprite = plain;
    place.selectSprite = &Theme::Art("slot_selected");
    place.icon = &AddIcon(object, Pinned(Anchor::kTop, {32, 32}, {0, -7}));
    place.emptyLable = &AddLabel(object, Fill(), "空位", Anchor::kCenter, Theme::kMuted);
    place.hungerSlider = &AddNamedGauge(gauges, 43, "饱", Theme::kFire);
    place.growSlider = &AddNamedGauge(gauges, 57, "肥", Theme::kGood);
    return place;
}

// Writes the new views into the caller's array through the span, so `info.foods` and
// `info.coproducts` are filled here, one view for each element.
void AddStore(SceneObject& body, float y, std::span<SlotScript*> views, std::string_view hint) {
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i] = &AddSlotView(body, SlotAt(float(i) * Theme::kSlotPitch, y), hint);
}

} // namespace

PastureUI& BuildPasturePanel(SceneObject& parent) {
    const auto window = AddWindow<PastureUI>(parent, "pasture", "牧场", kBody);
    PastureUI& panel = window.panel;
    SceneObject& body = window.body;

    AddHintedHeading(body, 0, "畜栏", "把动物拖到空位上，点击可查看");
    AddLabel(body, At(230, 0, 200, kLine), "<color=#f7a943>饱</color> 饱食度  <color=#7fbf55>肥</color> 下一份粪饼",
             Anchor::kRight, Theme::kMuted);
    SceneObject& row = AddArea(body, At(0, 16, kBody.x, kPlaceSize.y), "places");
    // The row must hold nothing but the places, added in order: PastureItemUI passes its sibling
    // index to AddAnimal as the place number.
    for (int i = 0; i < PastureLogic::MAX_COUNT; ++i)
        panel.pastureItems[i] = &AddPlace(row, i);

    // The row ends at 16 + 76 = 92, so the well starts 6 below it; it ends at 152, again 6 above
    // kStoresTop.
    SceneObject& well = AddInset(body, At(0, 98, kBody.x, 54));
    PastureInfoUI& info = *(panel.infoUI = &well.Add<PastureInfoUI>());
    info.icon = &AddIcon(well, At(13, 11, 32, 32));
    info.infoText = &AddLabel(well, At(58, 6, 270, 3 * kLine));
    panel.killButton =
        &AddButton(well, At(346, 7, 72, Theme::kButtonHeight), "屠宰", [&panel] { panel.OnKillButton(); });
    AddLabel(well, At(336, 34, 92, kLine), "不会留下物品", Anchor::kCenter, Theme::kMuted);

    AddHintedHeading(body, kStoresTop, "食物", "拖入饲料，饿了的动物会来吃");
    AddStore(body, kStoresTop + 16, info.foods, "hint_food");
    AddHintedHeading(body, kStoresTop + 60, "产物", "长大后产出，点击收进背包");
    AddStore(body, kStoresTop + 76, info.coproducts, {});

    // This column starts at 238 and is 192 wide, so it ends at the body's right edge, 430.
    AddHeading(body, At(238, kStoresTop, 192, kLine), "背包里的动物和食物");
    const Placement grid = GridAt(238, kStoresTop + 16, 6, 3);
    panel.content = &AddGrid(body, grid).Object();
    // Takes the same placement as the grid but is a child of the body, not of `content`, whose
    // slot views UpdateGrid releases and takes anew. UpdateGrid shows it only when the bag lists
    // nothing.
    panel.emptyGridLabel = &AddLabel(body, grid, "还没有动物或食物\n去商店看看吧", Anchor::kCenter, Theme::kMuted);
    return panel;
}

} // namespace QEL::inline UI
