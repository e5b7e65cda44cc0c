#include "game/player/BuildPlayer.h"

#include "engine/gfx/Light2D.h"
#include "game/items/PlayerStatsSO.h"
#include "game/player/FarmerAnimator.h"
#include "game/player/MoveColliderObstacle.h"
#include "game/player/Ranges.h"
#include "game/services/LoadRes.h"
#include "game/shell/Lights.h"

namespace QEL::inline Player {
namespace {

/// Wider than the gap between two trees that stand corner to corner, and well within a gap of one cell.
constexpr float2 kBodySize{0.5f, 0.5f};
constexpr float kPickupRadius = 2.5f;
/// About as far as the player shoots.
constexpr float kLanternRadius = 7;
constexpr float3 kLanternPlace{0, 0.3f, 0}, kSwingPlace{0.7f, 0.3f, 0};
/// On the ground, and under whatever stands there.
constexpr float kMarkerDepth = 0.5f;

SceneObject& AddMarker(SceneObject& player) {
    SceneObject& marker = player.AddChild("select", {0, 0, kMarkerDepth});
    marker.Add<SpriteRenderer>(&LoadSprite("Sprite/Interface.spriteatlasv2#cell_marker"));
    return marker;
}

void AddLantern(SceneObject& player) {
    SceneObject& lantern = player.AddChild("lantern", kLanternPlace);
    lantern.Add<Light2D>(Light2D::Kind::Point, kLanternRadius).SetEnabled(false);
    lantern.Add<::Other::LightOff>();
}

// Components run in the order in which they are added: the body takes its place before anyone reads it.
void BuildFarmer(SceneObject& object) {
    auto& body = object.Add<RigidBody>();
    auto& capsule = object.Add<CapsuleCollider>(kBodySize);
    capsule.layer = PhysicsLayers::kCharacters;

    SceneObject& figure = object.AddChild("figure");
    auto& skeleton = figure.Add<Skeleton>(LoadRes::Load<SkeletonData>("Config/Farmer.skeleton.json"));
    const Character::Parts parts{body, AddFarmerAnimator(skeleton), figure, AddMarker(object)};
    auto& player = object.Add<MyPlayer>(parts, LoadRes::Load<PlayerStatsSO>("Config/Player.asset").statGroup, skeleton,
                                        figure.AddChild("swing", kSwingPlace));

    object.Add<MoveColliderObstacle>(body, capsule);
    object.Add<AttackRange>(player, Camp::Enemy);
    object.Add<PickupRange>(kPickupRadius);
    AddLantern(object);
}

} // namespace

MyPlayer& BuildPlayer(SceneObject& parent, float2 position) {
    const auto build = [&](SceneObject& object) {
        object.SetPosition({position, 0});
        BuildFarmer(object);
    };
    return *parent.Instantiate("Player", build).Get<MyPlayer>();
}

} // namespace QEL::inline Player
