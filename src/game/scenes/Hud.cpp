/*
 * Lays out the controls on the screen and ties them to the player. Each group is placed twice:
 * where it sits during play, and where HudLayout moves it, if it is not hidden instead, when the
 * layout changes. The moved gauges share a strip at the bottom, on either side of the hot bar. The
 * layout object therefore has to exist before any group is built. The clock's parts are returned
 * so that the caller can connect them to time and waves.
 */
#include "game/player/MyPlayer.h"
#include "game/scenes/MainScene.h"
#include "game/services/EventHandler.h"
#include "game/ui/ButtonEvent.h"
#include "game/ui/Coin.h"
#include "game/ui/HealthBar.h"
#include "game/ui/HudLayout.h"
#include "game/ui/MyOnScreenStick.h"
#include "game/ui/OpenUIButton.h"
#include "game/ui/PitchCameraUI.h"
#include "game/ui/Window.h"

namespace QEL {
namespace {

constexpr float kEdge = 6;
constexpr float2 kRoundButton{44, 44}, kStick{72, 72};

/// Under the hot bar's canvas, which stays bright.
constexpr int kDimmerOrder = -1;
constexpr float kDimming = 0.45f;
/// The strip is as high as the hot bar, and has a gauge on either side of it.
constexpr float kStripFoot = 2, kStripHeight = 34, kGaugeWidth = 112, kGaugeFromCentre = 96 + kGaugeWidth / 2;

// `x` counts from the middle of the screen and `y` from the foot of the strip. At 152 either way,
// a gauge 112 wide spans 96 to 208, which leaves the middle 192 free for the hot bar.
constexpr Placement InStrip(float x, float y, float height) {
    return Pinned(Anchor::kBottom, {kGaugeWidth, height}, {x, kStripFoot + y});
}

/// Writes under the icon of a round button what it does.
SceneObject& Captioned(Button& button, std::string caption) {
    SceneObject& object = button.Object();
    // Relies on the icon being the button's first child. It moves up by 7 and the caption sits 7
    // below the middle, so the two do not overlap.
    object.Children().front()->Get<Element>()->placement.offset.y = 7;
    AddLabel(object, {.offset = {0, -7}}, std::move(caption), Anchor::kCenter);
    return object;
}

void AddHealthAndCoins(SceneObject& ui, HudLayout& layout, MyPlayer& player) {
    constexpr float kRow = kStripHeight / 2;
    SceneObject& health = AddPlate(ui, At(kEdge, kEdge, 124, 20));
    AddIcon(health, Pinned(Anchor::kLeft, {16, 16}, {3, 0}), &Theme::Art("icon_heart"));
    const Placement besideIcon{Anchor::kLeft, Anchor::kRight, Anchor::kLeft, {22, 0}, {-27, 10}};
    player.healthBar = AddHealthBar(health, besideIcon, Theme::kHealth);
    // Health takes the upper half of the strip, 17 high, and the coins the lower half.
    layout.MovesAside(health, InStrip(-kGaugeFromCentre, kRow, kRow));
    layout.MovesAside(BuildCoinCounter(ui, At(kEdge, kEdge + 22, 70, 20)).Object(),
                      InStrip(-kGaugeFromCentre, 0, kRow));
}

Hud AddClock(SceneObject& ui, HudLayout& layout) {
    SceneObject& clock = AddPlate(ui, Pinned(Anchor::kTop, {kGaugeWidth, 44}, {-32, -kEdge}));
    Picture& sky = AddIcon(clock, At(5, 9, 16, 16), &Theme::Art("icon_sun"));
    Label& countdown = AddLabel(clock, At(22, 3, 86, 28), "", Anchor::kTop);
    Picture& bar = AddBar(clock, At(4, 31, 104, 9), Theme::kFire);
    const auto show = [&sky, &bar](std::string_view icon, Color color) {
        sky.sprite = &Theme::Art(icon);
        bar.color = color;
    };
    // Each listener keeps its own copy of `show`, which is a local; the picture and bar it refers
    // to belong to the scene and outlive this function.
    sky.Listen(EventHandler::DayEvent, [show] { show("icon_sun", Theme::kFire); });
    sky.Listen(EventHandler::NightEvent, [show] { show("icon_moon", Theme::kMana); });
    layout.MovesAside(clock, InStrip(kGaugeFromCentre, 0, kStripHeight));
    // Hides the bar together with the object around it. It reaches down to 31 + 9 = 40, more than
    // the strip's height of 34.
    layout.Hides(*bar.Object().Parent());

    // Clock and level form one centred pair: the clock spans -88 to 24, the level 26 to 88.
    SceneObject& level = AddPlate(ui, Pinned(Anchor::kTop, {62, 44}, {57, -kEdge}));
    layout.Hides(level);
    return {bar, countdown, AddLabel(level, Fill(), "怪物等级\nLv.0", Anchor::kCenter)};
}

void AddBagAndZoom(SceneObject& ui, HudLayout& layout) {
    Button& bag = BuildOpenButton(ui, Pinned(Anchor::kTopRight, kRoundButton, {-kEdge, -kEdge}), "icon_bag", "bag");
    layout.MovesAside(Captioned(bag, "背包"), Pinned(Anchor::kBottomRight, kRoundButton, {-2, kStripFoot}));
    // The bag button takes up 6 to 50 from the right edge, so an offset of 54 leaves a gap of 4.
    layout.Hides(BuildZoomSlider(ui, Pinned(Anchor::kTopRight, {96, 22}, {-kEdge - 48, -kEdge})).Object());
}

// At half size the 72 wide stick has 18 spare on each side. Taking a quarter of its size off the
// offset makes up for that: -12 + 18 puts its visible edge at 6, which is kEdge.
void AddThumbControls(SceneObject& ui, HudLayout& layout, MyPlayer& player) {
    // The stick stays, at half its size: walking away is one way to close a building's window.
    layout.MovesAside(BuildStick(ui, Pinned(Anchor::kBottomLeft, kStick, {16, 14})).Object(),
                      Pinned(Anchor::kBottomLeft, kStick, float2(kEdge, kStripFoot) - kStick / 4.0f), 0.5f);

    Button& interact = AddIconButton(ui, Pinned(Anchor::kBottomRight, kRoundButton, {-16, 40}), "icon_hand",
                                     [&player] { player.OnDialogButton(); });
    layout.Hides(Captioned(interact, "互动"));

    ButtonEvent& melee = AddHoldButton(ui, Pinned(Anchor::kBottomRight, kRoundButton, {-62, 10}), "icon_sword");
    // Press and release are passed on separately, so the player knows how long the button is held.
    melee.Listen(melee.onDown, [&player] { player.OnAttakButtonDown(); });
    melee.Listen(melee.onUp, [&player] { player.OnAttakButtonUp(); });
    layout.Hides(Captioned(melee, "挥砍"));
}

} // namespace

Hud BuildHud(SceneObject& ui, MyPlayer& player) {
    Picture& dimmer = AddShade(AddCanvas(ui, "dimmer", kDimmerOrder), Theme::kShade.WithAlpha(kDimming));
    // The shade covers the whole screen, so it must let taps through to what lies behind it.
    dimmer.hitTarget = false;
    auto& layout = ui.Add<HudLayout>(dimmer.Object());

    AddHealthAndCoins(ui, layout, player);
    AddBagAndZoom(ui, layout);
    AddThumbControls(ui, layout, player);
    return AddClock(ui, layout);
}

} // namespace QEL
