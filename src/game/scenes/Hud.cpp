#include "game/player/MyPlayer.h"
#include "game/scenes/MainScene.h"
#include "game/services/EventHandler.h"
#include "game/ui/ButtonEvent.h"
#include "game/ui/Coin.h"
#include "game/ui/HealthBar.h"
#include "game/ui/MyOnScreenStick.h"
#include "game/ui/OpenUIButton.h"
#include "game/ui/PitchCameraUI.h"
#include "game/ui/Widgets.h"

namespace QEL {
namespace {

constexpr float kEdge = 6;
constexpr float2 kRoundButton{44, 44};

void AddHealthAndCoins(SceneObject& ui, MyPlayer& player) {
    SceneObject& health = AddPlate(ui, At(kEdge, kEdge, 124, 20));
    AddIcon(health, At(3, 2, 16, 16), &Theme::Art("icon_heart"));
    player.healthBar = AddHealthBar(health, At(22, 5, 97, 10), Theme::kHealth);
    BuildCoinCounter(ui, At(kEdge, kEdge + 22, 70, 20));
}

Hud AddClock(SceneObject& ui) {
    SceneObject& clock = AddPlate(ui, Pinned(Anchor::kTop, {112, 44}, {-32, -kEdge}));
    Picture& sky = AddIcon(clock, At(5, 9, 16, 16), &Theme::Art("icon_sun"));
    Label& countdown = AddLabel(clock, At(22, 3, 86, 28), "", Anchor::kTop);
    Picture& bar = AddBar(clock, At(4, 31, 104, 9), Theme::kFire);
    const auto show = [&sky, &bar](std::string_view icon, Color color) {
        sky.sprite = &Theme::Art(icon);
        bar.color = color;
    };
    sky.Listen(EventHandler::DayEvent, [show] { show("icon_sun", Theme::kFire); });
    sky.Listen(EventHandler::NightEvent, [show] { show("icon_moon", Theme::kMana); });

    SceneObject& level = AddPlate(ui, Pinned(Anchor::kTop, {62, 44}, {57, -kEdge}));
    return {bar, countdown, AddLabel(level, Fill(), "怪物等级\nLv.0", Anchor::kCenter)};
}

void AddThumbControls(SceneObject& ui, MyPlayer& player) {
    BuildStick(ui, Pinned(Anchor::kBottomLeft, {72, 72}, {16, 14}));
    AddIconButton(ui, Pinned(Anchor::kBottomRight, kRoundButton, {-16, 40}), "icon_hand",
                  [&player] { player.OnDialogButton(); });

    ButtonEvent& melee = AddHoldButton(ui, Pinned(Anchor::kBottomRight, kRoundButton, {-62, 10}), "icon_sword");
    melee.Listen(melee.onDown, [&player] { player.OnAttakButtonDown(); });
    melee.Listen(melee.onUp, [&player] { player.OnAttakButtonUp(); });
}

} // namespace

Hud BuildHud(SceneObject& ui, MyPlayer& player) {
    AddHealthAndCoins(ui, player);
    BuildZoomSlider(ui, Pinned(Anchor::kTopRight, {96, 22}, {-kEdge - 48, -kEdge}));
    BuildOpenButton(ui, Pinned(Anchor::kTopRight, kRoundButton, {-kEdge, -kEdge}), "icon_bag", "bag");
    AddThumbControls(ui, player);
    return AddClock(ui);
}

} // namespace QEL
