// The vocabulary in which panels are sketched. Each function adds a child to `parent` and returns its component; to
// nest, pass that component's `Object()`. Places are `At(x, y, width, height)` from the parent's upper-left corner,
// `Pinned(anchor, size)` or `Fill(margin)`. See also Window.h, SlotWidgets.h, TabGroup.h and HealthBar.h.
//
//     const auto window = AddWindow<MillUI>(parent, "mill", "磨坊", {200, 90});
//     MillUI& mill = window.panel;
//     mill.grain = &AddSlotView(window.body, SlotAt(0, 0));
//     mill.status = &AddLabel(window.body, At(36, 0, 164, 28), "", Anchor::kLeft);
//     mill.progress = &AddBar(window.body, At(0, 36, 200, 10), Theme::kFire);
//     AddButton(window.body, At(60, 66, 80, 24), "开始", [&mill] { mill.OnGrind(); }, ButtonStyle::Primary);
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollGrid.h"
#include "engine/canvas/Slider.h"
#include "game/ui/Theme.h"

namespace QEL::inline UI {

using Command = std::function<void()>;

/// A screen canvas, named `name`. Returns its safe area, in which to build.
SceneObject& AddCanvas(SceneObject& parent, std::string name, int order = 0);

/// An invisible rectangle, for placing, showing and hiding several things together.
SceneObject& AddArea(SceneObject& parent, Placement place, std::string name = "area");
/// A dark well that sets a part of a window apart.
SceneObject& AddInset(SceneObject& parent, Placement place);
/// A dark, opaque plate, so that text reads over any ground, by day and by night.
SceneObject& AddPlate(SceneObject& parent, Placement place);

/// A sprite of the interface atlas, stretched over the place.
Picture& AddPicture(SceneObject& parent, Placement place, std::string_view art, Color tint = {});
/// A sprite in its own proportions, such as an item's: 16 x 16 shows it as it is, 32 x 32 doubled.
Picture& AddIcon(SceneObject& parent, Placement place, const Sprite* sprite = nullptr);

/// Rich text that wraps; a line is `Theme::kLine` high and a Chinese character 12 wide. Sprite tags name stat icons.
Label& AddLabel(SceneObject& parent, Placement place, std::string text = {}, float2 align = Anchor::kTopLeft,
                Color color = Theme::kText);
/// The name of a part of a window.
Label& AddHeading(SceneObject& parent, Placement place, std::string text);

enum class ButtonStyle { Plain, Primary };

/// The object is named after the caption.
Button& AddButton(SceneObject& parent, Placement place, const std::string& caption, Command onClick = {},
                  ButtonStyle style = ButtonStyle::Plain);
/// The label of a button made by `AddButton`.
Label& CaptionOf(Button& button);
/// A round button, 44 x 44, with an icon of the interface atlas; the object is named after the icon.
Button& AddIconButton(SceneObject& parent, Placement place, std::string_view icon, Command onClick = {});

/// A framed bar, about 10 high. Returns its fill: see `Picture::SetFraction`.
Picture& AddBar(SceneObject& parent, Placement place, Color color);
/// About 16 high.
Slider& AddSlider(SceneObject& parent, Placement place, float min = 0, float max = 1);
/// A slider that only shows a value: a bar with a range.
Slider& AddGauge(SceneObject& parent, Placement place, Color color);

/// An inset whose cells scroll. Put the cells under the grid's `Object()`; it places them.
ScrollGrid& AddGrid(SceneObject& parent, Placement place, float2 cell = float2(Theme::kSlot));
/// The place of a grid that shows so many cells at a time: for slots, 30 x columns + 12 by 30 x rows + 4.
Placement GridAt(float x, float y, int columns, int rows, float2 cell = float2(Theme::kSlot));

} // namespace QEL::inline UI
