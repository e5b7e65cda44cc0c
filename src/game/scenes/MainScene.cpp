/*
 * Puts the whole running game together under one root object. Services come first, because later
 * parts fetch them through their instances, then the island, the player with its camera, the
 * entities and renderers, the interface and the sky. The map is not loaded while this runs but
 * when the renderers start, so anything that depends on its cells waits for the event that reports
 * it. References returned by one step, such as the player, the hot bar and the HUD, are passed on
 * to the next.
 */
#include "game/scenes/MainScene.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Light2D.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CombatTextManager.h"
#include "game/combat/EntityScene.h"
#include "game/features/bag/HotInventory.h"
#include "game/features/skills/BufferManager.h"
#include "game/features/waves/LevelSystem.h"
#include "game/items/InventoryManager.h"
#include "game/map/DynamicLogicManager.h"
#include "game/map/MyMap.h"
#include "game/map/SpawnResource.h"
#include "game/map/UpdateTileColliders.h"
#include "game/player/BuildPlayer.h"
#include "game/player/MapItemManager.h"
#include "game/render/Renderers.h"
#include "game/scenes/Fixtures.h"
#include "game/scenes/Game.h"
#include "game/scenes/PlayerInput.h"
#include "game/services/EffectManager.h"
#include "game/services/EventHandler.h"
#include "game/services/FrameRateController.h"
#include "game/services/LoadRes.h"
#include "game/services/SoundManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/MovedCamera.h"
#include "game/shell/SceneControllerManager.h"
#include "game/shell/Shake.h"
#include "game/shell/TimeManager.h"
#include "game/shell/TouchManager.h"
#include "game/ui/DragObject.h"
#include "game/ui/UIManager.h"
#include "game/ui/Window.h"

namespace QEL {
namespace {

// The screen canvases, from the bottom up.
constexpr int kHotBarOrder = 0, kInterfaceOrder = 1, kFaderOrder = Theme::kDragOrder + 1;

void AddServices(SceneObject& services) {
    services.Add<::Other::FrameRateController>();
    services.Add<SaveLoadManager>();
    services.Add<SoundManager>();
    services.Add<EffectManager>();
    services.Add<InventoryManager>();
    services.Add<BattleManager>();
    services.Add<BufferManager>();
    services.Add<TouchManager>();
    services.Add<InputManager>();
    services.AddChild("pools").Add<PoolManager>(PoolTable());
    services.AddChild("texts").Add<CombatTextManager>();
}

void AddIsland(SceneObject& island, GameManager& game) {
    // Has to come before the map and its logic manager, which depend on these names.
    RegisterLogicClasses();
    MyMap& map = island.Add<MyMap>();
    map.objectTemplates = BuildingLights();
    island.Add<DynamicLogicManager>();
    island.Add<SpawnResource>(LoadRes::Load<SpawnResourceSettingSO>("Config/Resources.asset"));
    BuildPortals(island, map);

    SceneObject& pickups = island.AddChild("pickups");
    // The tag is what marks this object as the parent of the pickups, so it is set before the
    // manager is added.
    pickups.tag = MapItemManager::kParentTag;
    pickups.Add<MapItemManager>();
    // Both parents are the same object: spawned enemies and effects are collected in one place.
    game.spawnParentEnemy = game.renderParent = island.AddChild("effects");
}

/// The camera follows the player by hanging under it: first the rig that pans, then the camera that shakes.
Shake& AddCamera(SceneObject& player) {
    // Pan and shake each have an object of their own, so that neither overwrites the other's
    // position; the camera shows the sum of both and the player's own movement.
    SceneObject& rig = player.AddChild("pan");
    rig.Add<MovedCamera>();
    SceneObject& camera = rig.AddChild("camera", Shake::kRestPosition);
    camera.Add<Camera>();
    auto& shake = camera.Add<Shake>();
    shake.frequency = 25;
    return shake;
}

void AddSceneSwitcher(SceneObject& game) {
    SceneObject& curtain = AddShade(AddCanvas(game, "Fader", kFaderOrder), Theme::kShade.WithAlpha(1)).Object();
    auto& fader = curtain.Add<Group>();
    // The curtain's colour is opaque and the group's alpha does the fading. At 0 it is invisible,
    // but it would still catch taps on the topmost canvas if it blocked raycasts.
    fader.alpha = 0;
    fader.blocksRaycasts = false;
    curtain.Add<SceneControllerManager>(fader).fadeDuration = 0.4f;
}

Hud AddInterface(SceneObject& game, MyPlayer& player) {
    // Build mode hides "UI", so what it needs to be used and left lies on a canvas of its own.
    SceneObject& always = AddCanvas(game, "HotBar", kHotBarOrder);
    // Built before the panels, which need a reference to it.
    const HotInventory& hotBar = BuildHotBar(always);
    BuildBuildMode(game.AddChild("BuildMode"), always);

    SceneObject& ui = AddCanvas(game, "UI", kInterfaceOrder);
    ui.Add<UIManager>();
    const Hud hud = BuildHud(ui, player);
    BuildPanels(AddArea(ui, Fill(), "panels"), hotBar);
    // Hangs under the game rather than the "UI" canvas, so hiding that canvas does not take it
    // along.
    BuildDragObject(game);
    return hud;
}

} // namespace

// Components get their callbacks in the order in which they are added here.
void BuildMainScene(SceneObject& scene) {
    SceneObject& root = scene.AddChild("Game");
    auto& game = root.Add<GameManager>();
    AddServices(root.AddChild("Services"));
    AddIsland(root.AddChild("Island"), game);

    MyPlayer& player = BuildPlayer(root, Utils::CellToWorld(Places::kStart));
    // The player is built at kStart before there is a map to check. Once the map is loaded,
    // StartingCell either confirms that cell or gives the nearest free one.
    player.Listen(EventHandler::MapLoadDoneEvent, [&player] { player.SetWPos(Utils::CellToWorld(StartingCell())); });
    game.shake = AddCamera(player.Object());
    game.updateTileColliders = root.AddChild("TileColliders").Add<UpdateTileColliders>();
    // Needs the InputManager that AddServices has added; before that there is no instance to
    // dereference.
    root.Add<PlayerInput>(player, *InputManager::Instance());

    BuildEntityScene(root.AddChild("Entities"));
    // Comes after the listener above has been set up, since starting the renderers loads the map.
    BuildRenderers(root.AddChild("Renderers"));

    const Hud hud = AddInterface(root, player);
    AddSceneSwitcher(root);

    SceneObject& sky = root.AddChild("Sky");
    // The light is created first, as an argument, and so is added to the sky before the
    // TimeManager that controls it. The day bar and countdown come from the HUD, which is why the
    // sky is built last.
    sky.Add<TimeManager>(sky.Add<Light2D>(Light2D::Kind::Global), hud.dayBar, hud.countdown);
    sky.Add<LevelSystem>(LoadRes::Load<LevelSpawnSettingSO>("Config/Waves.asset"), &hud.monsterLevel);
}

} // namespace QEL
