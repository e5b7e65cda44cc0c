/*
 * Builds what the player sees while placing a building and hands it to BuildRects, which runs it
 * from then on. Grid, icons, outline and confirm button belong to the world; the hint belongs to
 * the screen canvas passed in. Grid, button and hint start hidden.
 */
#include "engine/canvas/Canvas.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/map/BuildRects.h"
#include "game/scenes/MainScene.h"
#include "game/ui/Widgets.h"

namespace QEL {

void BuildBuildMode(SceneObject& world, SceneObject& screen) {
    constexpr float kJustAboveGround = 0.9f;
    auto& grid = world.AddChild("grid", {0, 0, kJustAboveGround})
                     .Add<SpriteRenderer>(&Theme::Art("build_grid"), SpriteMaterial::Unlit);
    grid.SetEnabled(false);

    auto& line = world.AddChild("outline").Add<LineRenderer>();
    // Joins the last point to the first, so the outline closes without repeating a corner.
    line.loop = true;

    SceneObject& icons = world.AddChild("icons");
    icons.Add<Canvas>(Canvas::Space::World);

    SceneObject& atPlayer = world.AddChild("confirm");
    atPlayer.Add<Canvas>(Canvas::Space::World, 2);
    // At the farmer's feet, and small enough to leave the middle of the neighbouring cells free to be tapped.
    Button& confirm = AddButton(atPlayer, Pinned(Anchor::kCenter, {30, 18}, {0, -6}), "建造", {}, ButtonStyle::Primary);
    confirm.Object().SetActive(false);

    SceneObject& hint = AddPlate(screen, Pinned(Anchor::kTop, {340, 38}, {0, -6}));
    AddLabel(hint, Fill(),
             "点击或拖动地面选择位置，再按<color=#b9dd72>建造</color>确认\n再点一次快捷栏里的这件物品，即可退出建造",
             Anchor::kCenter);
    hint.SetActive(false);

    auto& preview = atPlayer.Add<BuildRects>(BuildRects::Parts{icons, confirm.Object(), hint, grid, line});
    // Connected last because each needs the other: BuildRects takes the button's object, and the
    // click needs the finished BuildRects.
    confirm.OnClick([&preview] { preview.OnOk(); });
}

} // namespace QEL
