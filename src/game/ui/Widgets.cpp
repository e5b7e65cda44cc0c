/*
 * Builds the interface's parts as child objects, each with an engine component dressed in atlas
 * sprites and theme colours. Larger parts are put together from smaller ones: a button is a bare
 * button with a caption or an icon, a bar is one picture inside another, and a grid lies in an
 * inset.
 */
#include "game/ui/Widgets.h"

#include "engine/canvas/Canvas.h"
#include "game/ui/SafeAreaHelper.h"

namespace QEL::inline UI {
namespace {

using Theme::Art;

// `AddGrid` and `GridAt` share the padding; if they differed, a grid would no longer fit the cells
// it was measured for.
constexpr float kGridPadding = 3, kThumbRoom = 8;

/// Fades with its button, which would otherwise look much the same when it is disabled.
class Caption : public Label {
public:
    // Raised a little: the face lies above the button's lower lip.
    Caption(const Button& button, std::string text) : Label({.offset = {0, 1}}, std::move(text)), button_(button) {
        style.align = Anchor::kCenter;
        style.wraps = false;
    }

    void Paint(Painter& painter, const ScreenArea& area) override {
        // Worked out at every paint, so a change of the button's state shows without telling the
        // caption. It also overwrites any colour set on this label from outside.
        color = button_.interactable && IsInteractable() ? Theme::kText : Theme::kMuted;
        Label::Paint(painter, area);
    }

private:
    const Button& button_;
};

Button& AddBareButton(SceneObject& parent, Placement place, std::string name, const std::string& art, Command onClick) {
    // The pressed sprite is found by name, so each `art` needs a partner in the atlas: "button"
    // goes with "button_pressed".
    Button& button = parent.AddChild(std::move(name)).Add<Button>(place, &Art(art), &Art(art + "_pressed"));
    if (onClick)
        button.OnClick(std::move(onClick));
    return button;
}

} // namespace

SceneObject& AddCanvas(SceneObject& parent, std::string name, int order) {
    SceneObject& root = parent.AddChild(std::move(name));
    root.Add<Canvas>(Canvas::Space::Screen, order);
    SceneObject& safeArea = AddArea(root, Fill(), "safe area");
    // `AddArea` has just put an `Element` on this object, so `Get` finds one.
    safeArea.Add<SafeAreaHelper>(*safeArea.Get<Element>());
    return safeArea;
}

SceneObject& AddArea(SceneObject& parent, Placement place, std::string name) {
    return parent.AddChild(std::move(name)).Add<Element>(place).Object();
}

SceneObject& AddInset(SceneObject& parent, Placement place) {
    return AddPicture(parent, place, "panel_inset").Object();
}

SceneObject& AddPlate(SceneObject& parent, Placement place) {
    return AddPicture(parent, place, "hud_plate").Object();
}

Picture& AddPicture(SceneObject& parent, Placement place, std::string_view art, Color tint) {
    return parent.AddChild(std::string(art)).Add<Picture>(place, &Art(art), tint);
}

Picture& AddIcon(SceneObject& parent, Placement place, const Sprite* sprite) {
    Picture& icon = parent.AddChild("icon").Add<Picture>(place, sprite);
    icon.keepsShape = true;
    return icon;
}

Label& AddLabel(SceneObject& parent, Placement place, std::string text, float2 align, Color color) {
    Label& label = parent.AddChild("label").Add<Label>(place, std::move(text));
    label.style.align = align;
    // Lets any label show the sprite tags that `StatLines` writes.
    label.style.icons = &LoadRes::Load<SpriteAtlas>("Sprite/StatIcons.spriteatlasv2");
    label.color = color;
    return label;
}

Label& AddHeading(SceneObject& parent, Placement place, std::string text) {
    return AddLabel(parent, place, std::move(text), Anchor::kLeft, Theme::kTan);
}

Button& AddButton(SceneObject& parent, Placement place, const std::string& caption, Command onClick,
                  ButtonStyle style) {
    const char* art = style == ButtonStyle::Primary ? "button_primary" : "button";
    Button& button = AddBareButton(parent, place, caption, art, std::move(onClick));
    button.disabledSprite = &Art("button_disabled");
    button.Object().AddChild("label").Add<Caption>(button, caption);
    return button;
}

Label& CaptionOf(Button& button) {
    // Relies on the caption being the first label in the button's tree. A button from
    // `AddIconButton` has no label, and `at` throws for it.
    return *button.Object().GetAllInTree<Label>().at(0);
}

Button& AddIconButton(SceneObject& parent, Placement place, std::string_view icon, Command onClick) {
    Button& button = AddBareButton(parent, place, std::string(icon), "round_button", std::move(onClick));
    AddIcon(button.Object(), Pinned(Anchor::kCenter, {16, 16}), &Art(icon));
    return button;
}

Picture& AddBar(SceneObject& parent, Placement place, Color color) {
    // The inner call makes the frame and the outer one puts the fill inside it, 2 in from each
    // edge. The caller gets the fill, so its parent must be hidden to hide the whole bar.
    return AddPicture(AddPicture(parent, place, "bar_frame").Object(), Fill(2), "bar_fill", color);
}

Slider& AddSlider(SceneObject& parent, Placement place, float min, float max) {
    const Slider::Look look{&Art("slider_track"), &Art("bar_fill"), &Art("slider_knob"), Theme::kFire};
    Slider& slider = parent.AddChild("slider").Add<Slider>(place, look);
    slider.SetRange(min, max);
    return slider;
}

Slider& AddGauge(SceneObject& parent, Placement place, Color color) {
    const Slider::Look look{&Art("bar_frame"), &Art("bar_fill"), nullptr, color};
    Slider& gauge = parent.AddChild("gauge").Add<Slider>(place, look);
    // A gauge looks like a slider without a knob; these flags keep it from being used as one.
    gauge.interactable = gauge.hitTarget = false;
    return gauge;
}

ScrollGrid& AddGrid(SceneObject& parent, Placement place, float2 cell) {
    // The caller gets the grid and not the inset around it, so hiding the grid's object leaves the
    // well in view.
    SceneObject& grid = AddInset(parent, place).AddChild("grid");
    return grid.Add<ScrollGrid>(Fill(kGridPadding), cell, Theme::kSlotGap, &Art("scroll_thumb"));
}

Placement GridAt(float x, float y, int columns, int rows, float2 cell) {
    // Each cell brings a gap, and the one after the last is taken off again. Five columns and
    // three rows of slots are 5 x 30 - 2 + 6 = 154 wide and 3 x 30 - 2 + 6 = 94 high; the room for
    // the thumb then makes the width 162.
    const float2 size = float2(columns, rows) * (cell + Theme::kSlotGap) - Theme::kSlotGap + 2 * kGridPadding;
    return At(x, y, size.x + kThumbRoom, size.y);
}

} // namespace QEL::inline UI
