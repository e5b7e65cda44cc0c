/*
 * Checks layout, hit testing, input and drawing of the canvas widgets on a screen set up by Desk.
 * The tests send pointer events or ask Canvas::Raycast what lies at a pixel, and look at the quads
 * of a drawn batch. Layout is in canvas units and pointers are in pixels, so the two differ by the
 * canvas scale.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollGrid.h"
#include "engine/canvas/Slider.h"
#include "engine/gfx/Camera.h"
#include "support/Desk.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Testing;

namespace {

struct CanvasTest : testing::Test, Desk {
    Button& AddButton(SceneObject& parent, Placement place = {}) {
        Button& button = parent.AddChild("button").Add<Button>(place, &face);
        // The tests count on this handler staying when they add another.
        button.OnClick([this] { ++clicks; });
        return button;
    }

    QuadBatch Drawn() {
        QuadBatch batch;
        screen.Get<Canvas>()->Draw(batch);
        return batch;
    }

    const Sprite& face = LoadSprite("Sprite/Interface.spriteatlasv2#button");
    int clicks = 0;
};

// At 1280 by 720 the scale is 2, so the button's corner lies at 1180, 670 and it measures 80 by
// 40. A width of 1024 just allows a scale of 2 and 1023 does not; a screen too small for the
// layout still gets 1.
TEST_F(CanvasTest, TheScaleIsTheLargestWholeOneThatFits) {
    const Button& button = AddButton(screen, Pinned(Anchor::kTopRight, {40, 20}, {-10, -5}));
    for (const auto& [size, scale] :
         {std::pair{int2(1280, 720), 2}, {{1024, 768}, 2}, {{1023, 768}, 1}, {{1920, 1080}, 3}, {{300, 200}, 1}}) {
        Screen::SetSize(size);
        EXPECT_EQ(button.Area().Pixels(), (Rect{size - int2(50, 25) * scale, int2(40, 20) * scale}));
    }
}

TEST_F(CanvasTest, TheTopmostElementThatShowsIsHit) {
    const Button& below = AddButton(screen);
    SceneObject& panel = screen.AddChild("panel");
    auto& group = panel.Add<Group>();
    const Button& above = AddButton(panel, At(0, 0, 50, 50));
    const float2 point = Spot(above).position;
    EXPECT_EQ(Canvas::Raycast(point), &above.Object());

    group.interactable = false;
    Tap(point);
    // Interactable decides whether a button reacts, and blocksRaycasts whether it is hit at all.
    EXPECT_EQ(clicks, 0) << "a disabled button still shields the one below";
    group.blocksRaycasts = false;
    EXPECT_EQ(Canvas::Raycast(point), &below.Object());

    // Blocking is switched on again, so that only the zero scale can explain the next miss.
    group.blocksRaycasts = true;
    const std::size_t withPanel = Drawn().Vertices().size();
    panel.scale = float3(0);
    EXPECT_EQ(Canvas::Raycast(point), &below.Object());
    // Both buttons draw equally many vertices, so half are left once the panel has no size.
    EXPECT_EQ(Drawn().Vertices().size(), withPanel / 2);
}

TEST_F(CanvasTest, AWorldCanvasFollowsTheCameraAndLiesUnderTheScreen) {
    const Camera& camera = stage.Kept().AddChild("camera", {10, 10, 0}).Add<Camera>();
    SceneObject& sign = screen.AddChild("sign", {12, 11, 0});
    sign.Add<Canvas>(Canvas::Space::World);
    const Button& button = AddButton(sign, Pinned(Anchor::kCenter, {16, 16}));
    // Sixteen pixels are one unit, so the button reaches half a unit from the sign at 12, 11: 12.4
    // is inside and 12.6 outside.
    EXPECT_EQ(Canvas::Raycast(camera.WorldToScreen({12.4f, 11.4f})), &button.Object());
    EXPECT_EQ(Canvas::Raycast(camera.WorldToScreen({12.6f, 11})), nullptr);
    const Button& cover = AddButton(screen);
    EXPECT_EQ(Canvas::Raycast(camera.WorldToScreen({12, 11})), &cover.Object());
}

TEST_F(CanvasTest, AClickMustBeginAndEndOnTheButton) {
    Button& button = AddButton(screen, At(0, 0, 50, 50));
    const float2 on = Spot(button).position, off{600, 300};
    Drag(on, off);
    Drag(off, on);
    Send::MouseDown(on);
    // Losing the focus drops the press, so letting go over the button later is no click.
    Send::FocusLost();
    Send::MouseUp(on);
    Step();
    EXPECT_EQ(clicks, 0);

    // This handler is added to the counting one. It destroys the button in the middle of its own
    // click, which must do no harm.
    button.OnClick([&] { button.Object().Destroy(); });
    Drag(on, on + 20.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = screen.AddChild("slider").Add<Slider>(At(100, 0, 100, 16), Slider::Look{&face, &face, nullptr});
    slider.wholeNumbers = true;
    slider.SetRange(0, 10);
    int changes = 0;
    slider.Listen(slider.changed, [&](float) { ++changes; });
    Tap(slider);
    Tap(slider);
    EXPECT_EQ(slider.Value(), 5);
    // The second tap lands on the same value and so reports no change.
    EXPECT_EQ(changes, 1);
    Drag(slider, float2(1200, 10));
    EXPECT_EQ(slider.Value(), 10);
    slider.SetRange(0, 3);
    screen.Add<Group>().interactable = false;
    Drag(slider, float2(0, 10));
    // Narrowing the range pulls the value from 10 down to 3. The drag to the left would make it 0,
    // but the group above the slider is disabled.
    EXPECT_EQ(slider.Value(), 3);
}

// The grid shows two rows of two cells. Without the inactive first cell eight remain, in four rows
// that begin with cells 1, 3, 5 and 7.
TEST_F(CanvasTest, AGridSkipsInactiveCellsClipsAndScrolls) {
    auto& grid = screen.AddChild("grid").Add<ScrollGrid>(At(0, 100, 40, 40), float2(20), 0);
    std::vector<Button*> cells;
    for (int i = 0; i < 9; ++i)
        cells.push_back(&AddButton(grid.Object()));
    const float2 first = Spot(*cells[0]).position;
    cells[0]->Object().SetActive(false);
    EXPECT_EQ(Canvas::Raycast(first), &cells[1]->Object());
    EXPECT_EQ(Canvas::Raycast(Spot(*cells[5]).position), nullptr);

    // Forty pixels are one row of 20 units at a scale of 2.
    Drag(first, first + float2(0, 40));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Canvas::Raycast(first), &cells[3]->Object());
    Send::MouseMove(first);
    Send::Wheel(-50);
    Step();
    // With four rows, two of them in view, cell 5 is the furthest that can come to the top.
    EXPECT_EQ(Canvas::Raycast(first), &cells[5]->Object()) << "it stops at the last row";

    Drag(first, first - float2(0, 14)); // rows now lie across both edges
    const Rect bounds = grid.Area().Pixels();
    const QuadBatch batch = Drawn();
    // A vertex that clamping leaves unchanged lies within the bounds.
    for (const auto& vertex : batch.Vertices())
        EXPECT_EQ(vertex.position, glm::clamp(vertex.position, bounds.min, bounds.Max()));
}

TEST_F(CanvasTest, TexturesShareDrawCallsUnlessThatWouldChangeThePicture) {
    for (int i = 0; i < 20; ++i)
        AddButton(screen, At(float(i) * 30, 0, 28, 28)).Object().AddChild("count").Add<Label>(Fill(2), "99");
    // The buttons do not overlap, so all the faces can be drawn first and then all the labels, in
    // two runs.
    EXPECT_EQ(Drawn().Runs().size(), 2u);

    AddButton(screen, At(0, 0, 100, 100));
    const QuadBatch covered = Drawn();
    ASSERT_EQ(covered.Runs().size(), 3u);
    // The new button covers labels drawn before it, so it can't join the first run of faces.
    EXPECT_EQ(covered.Runs().back().texture, face.texture);
}

} // namespace
