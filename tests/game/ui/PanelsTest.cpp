/*
 * Builds single panels and widgets on an otherwise bare screen and works them with taps, fingers,
 * slider values and stepped frames. Desk supplies the screen, the input and the stage. Tests that
 * need the panel registry add their panels first and spawn UIManager afterwards. What a tap can
 * reach matters as much as state here, since open panels decide which buttons respond.
 */
#include "game/ui/AmountController.h"
#include "game/ui/DieUI.h"
#include "game/ui/HealthBar.h"
#include "game/ui/Hud1UI.h"
#include "game/ui/InteractableUI.h"
#include "game/ui/MyOnScreenStick.h"
#include "game/ui/OpenUIButton.h"
#include "game/ui/PitchCameraUI.h"
#include "game/ui/SliderText.h"
#include "game/ui/TabGroup.h"
#include "game/ui/TweenAnimation.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiUtils.h"
#include "game/ui/Window.h"
#include "support/Desk.h"

#include <gtest/gtest.h>

using namespace QEL;
using namespace Testing;

namespace {

// Plain and Twin differ in nothing but their type, which is what a lookup by exact class needs.
struct Plain : UIBase {};
struct Twin : UIBase {};

struct PanelsTest : testing::Test, Desk {};

TEST_F(PanelsTest, TheRegistryFindsTheFirstOfAFlagAndExactClassesOnly) {
    Plain& first = AddPanel<Plain>(screen, "a");
    AddPanel<Twin>(screen, "a");
    // A child panel stays out of the registry, so asking for its flag below is an error.
    AddPanel<Twin>(screen, "child").childUI = true;
    const auto& registry = Spawn<UIManager>();
    EXPECT_EQ(registry.GetUI<UIBase>("a"), &first);
    EXPECT_EQ(registry.GetUI<Plain>(), &first);
    // Flag "a" already belongs to the Plain panel, so the Twin that shares it is not found by flag
    // or by class. UIBase alone matches nothing, because a base class is not an exact match.
    EXPECT_FALSE(registry.GetUI<Twin>("a") || registry.GetUI<Twin>() || registry.GetUI<UIBase>());
    EXPECT_EQ(ErrorOf([&] { registry.GetUI<UIBase>("child"); }), "there is no panel \"child\"");
}

TEST_F(PanelsTest, OnlyTheTopPanelRespondsAndThePromptIsNeverIt) {
    const auto window = AddWindow<Plain>(screen, "shop", "", kLargestBody);
    const Button& buy = AddButton(window.body, At(0, 0, 40, 24), "buy");
    Hud1UI& notice = BuildNoticePanel(screen);
    InteractableUI& prompt = BuildInteractPrompt(screen);
    BuildOpenButton(screen, At(0, 0, 44, 44), "icon_bag", "shop");
    Spawn<UIManager>();

    TapOn("icon_bag");
    // The prompt opens last but must not become the top panel, or the shop's button would stop
    // responding.
    prompt.Open();
    EXPECT_TRUE(window.panel.IsOpen() && buy.IsInteractable());
    // A notice does become the top panel, so the shop beneath it is blocked until the notice is
    // confirmed.
    notice.Open("title", "text");
    EXPECT_FALSE(buy.IsInteractable());
    TapOn("确定");
    EXPECT_TRUE(buy.IsInteractable());

    // The window has to keep its close button within reach even on the smallest screen.
    Screen::SetSize(Canvas::kSmallestSize);
    TapOn("close");
    EXPECT_FALSE(window.panel.IsOpen());
    EXPECT_FALSE(FindReachable("buy"));
}

TEST_F(PanelsTest, TheDeathScreenQuits) {
    BuildDeathScreen(screen).Open();
    TapOn("退出游戏");
    EXPECT_TRUE(stage.quitRequested);
}

TEST_F(PanelsTest, ATabOpensItsPageAndClosesTheOthers) {
    Plain &a = AddPanel<Plain>(screen, "page a"), &b = AddPanel<Plain>(screen, "page b");
    const TabGroup& tabs = AddTabs(screen, At(0, 0, 150, 20), {{"a", &a}, {"b", &b}, {"none"}});
    // The first tab is current before anything has been tapped.
    EXPECT_EQ(tabs.Current()->ui, &a);
    TapOn("a");
    TapOn("b");
    EXPECT_TRUE(b.IsOpen() && !a.IsOpen() && tabs.Current()->ui == &b);
    // This tab has no page, so choosing it just closes the page that was open.
    TapOn("none");
    EXPECT_FALSE(b.IsOpen());
}

TEST_F(PanelsTest, TheStickSteersWhileAnotherFingerTapsAButton) {
    MyOnScreenStick& stick = BuildStick(screen, At(100, 100, 72, 72));
    stick.movementRange = 50;
    int taps = 0;
    const float2 button = Spot(AddButton(screen, At(400, 100, 40, 24), "", [&] { ++taps; })).position;
    const float2 rest = Spot(stick).position;
    const SceneObject& knob = *stick.Object().Children()[0];

    Send::FingerDown(1, rest);
    // The finger goes 160 pixels, past the range. The axis therefore reads a full 1, and the knob
    // stops 100 pixels from rest, which is the range of 50 at two pixels to a unit.
    Send::FingerMove(1, rest + float2(160, 0));
    Send::FingerDown(2, button);
    Send::FingerUp(2, button);
    Step();
    EXPECT_EQ(taps, 1);
    EXPECT_NEAR(input.State().Read(stick.controlPath).x, 1, 1e-4);
    EXPECT_NEAR(Spot(knob).position.x, rest.x + 100, 2);

    // Finger 1 is never lifted, so the loss of focus alone has to release the stick and bring the
    // knob home.
    Send::FocusLost();
    Step();
    EXPECT_TRUE(stick.IsUp());
    EXPECT_EQ(Spot(knob).position, rest);
}

TEST_F(PanelsTest, TheZoomIsRelativeToTheFirstSizeAndNeverCollapses) {
    const Camera& camera = Spawn<Camera>();
    const float first = camera.orthographicSize;
    PitchCameraUI& zoom = BuildZoomSlider(screen, At(0, 0, 100, 22));
    Slider& slider = *stage.Find<Slider>();
    const Label& label = screen.Add<SliderText>(slider, AddLabel(screen, {}), "{:.1f}x").label;
    // With so large a scale the slider's lower end takes the size down to its floor of 0.05
    // instead of to zero or below.
    zoom.scale = 300;
    slider.SetValue(0);
    EXPECT_EQ(camera.orthographicSize, 0.05f);
    slider.SetValue(0.5f);
    // The middle gives back exactly the first size, even after the floor was reached, so the size
    // is worked out from the first one and not from the current one.
    EXPECT_EQ(camera.orthographicSize, first);
    EXPECT_EQ(label.Text(), "0.5x");
}

TEST_F(PanelsTest, TheHealthBarJumpsAndItsTrailFollows) {
    HealthBar& health = AddHealthBar(screen, {}, {});
    // The bar is at 0.5 straight away, while the trail takes its time and is still above it two
    // frames later.
    health.Play(0.5f, 0.8f);
    Step(2);
    EXPECT_EQ(health.bar.Fraction(), 0.5f);
    EXPECT_GT(health.bufferBar.Fraction(), 0.5f);
    // Setting a value moves bar and trail together and ends the running trail. The ten frames give
    // a leftover trail time to show itself.
    health.SetValue(0.9f);
    Step(10);
    EXPECT_EQ(health.bufferBar.Fraction(), 0.9f) << "the old trail does not run on";
}

TEST_F(PanelsTest, AJellySquashesAfterItsDelayUntilItIsStopped) {
    SceneObject& object = screen.Instantiate("jelly", [](SceneObject& built) {
        auto& jelly = built.Add<TweenAnimation>();
        jelly.animationType = TweenAnimation::AnimationType::Jelly;
        jelly.delayTime = 0.49f;
        jelly.autoPlay = true;
    });
    // These 29 frames still fall within the delay of 0.49 seconds, so the scale is untouched. Six
    // frames later the squash is near its peak, wider by a fifth and lower by a fifth.
    Step(29);
    EXPECT_EQ(object.scale, float3(1));
    Step(6);
    EXPECT_NEAR(object.scale.x, 1.2f, 0.02f);
    EXPECT_NEAR(object.scale.y, 0.8f, 0.02f);
    const float3 stopped = object.scale;
    object.Get<TweenAnimation>()->Stop();
    // If the animation were still running, these frames would change the scale.
    Step(5);
    EXPECT_EQ(object.scale, stopped);
}

TEST_F(PanelsTest, TheStepperStaysInItsRange) {
    auto& stepper = Spawn<::UI::AmountController>();
    stepper.amountText = &AddLabel(screen, {});
    stepper.SetMax(1);
    // Subtracting at the lower end stays at 0, and the second of the two additions below is
    // stopped by the maximum of 1.
    stepper.OnSubBtn();
    EXPECT_EQ(stepper.Amount(), 0);
    stepper.OnAddBtn();
    stepper.OnAddBtn();
    EXPECT_EQ(stepper.amountText->Text(), "1");
}

TEST(UiUtils, NumbersAreRoundedDown) {
    // Both results fit 900 to the unit: 899 / 900 is rounded down to 0 and 1800 / 900 is 2.
    EXPECT_EQ(Utils::GameTimeToString(899), "0");
    EXPECT_EQ(Utils::GameTimeToString(1800), "2");
    // Units start at a thousand and what is left over is cut off: 99,999,999 / 10,000 is 9999.9999
    // and shows as 9999. Negative numbers are written out in full.
    for (const auto& [number, text] :
         {std::pair{-5000, "-5000"}, {999, "999"}, {4321, "4千"}, {99'999'999, "9999万"}, {123'456'789, "1亿"}})
        EXPECT_EQ(Utils::NumberToChinese(number), text);
}

} // namespace
