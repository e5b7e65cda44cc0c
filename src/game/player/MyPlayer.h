// The farmer: walks where it is steered, gathers, interacts, strikes, and keeps its entity in step.
#pragma once

#include "game/items/IPlayer.h"
#include "game/player/Character.h"
#include "game/player/InteractionFocus.h"
#include "game/player/PlayerEntity.h"

// clang-format off
namespace Engine { struct ActionContext; class Skeleton; }
namespace QEL::inline Logic { class MapResourceLogic; }
namespace QEL::inline UI { class HealthBar; }
// clang-format on

namespace QEL::inline Player {

/// What the player tells its animator, besides what every character does.
namespace PlayerParameter {
constexpr AnimatorParameter kAttack = "Gathering", kHit = "Hit", kAction = "Action";
/// The value of `kAction` while the player gathers; otherwise it is 0.
constexpr int kDigging = 4;
} // namespace PlayerParameter

/// Built by `BuildPlayer`. The scene supplies the health bar, and binds the four handlers to its input and buttons.
class MyPlayer : public Character, public IPlayer {
public:
    MyPlayer(const Parts& parts, StatGroup stats, Skeleton& skeletonView, SceneObject& attackEffectParent);

    static MyPlayer* Instance() { return Locate<MyPlayer>(); }

    /// May stay empty.
    Handle<HealthBar> healthBar;
    Handle<MapResourceLogic> gatherTarget;
    /// Spent when the entity is bound, so a negative amount is what the wallet starts with.
    int initCoin = -100;
    int level = 0;

    void OnPlayerInput(const ActionContext& context);
    void OnAttakButtonDown();
    void OnAttakButtonUp() { isPressedAttak_ = false; }
    void OnDialogButton();

    int GetCoin() const override { return entity_.Coins(); }
    bool CheckCoin(int count) const override { return GetCoin() >= count; }
    /// A wallet that cannot count any higher stays at its maximum.
    int UseCoin(int count) override;
    void TestAddCoin();

    int2 CurrentCell() const override { return currentCell; }
    /// Holds until the next call, also across a time in which the player has to stand. Steering away ends gathering.
    void SetDirection(float2 dir) override;
    ILogicBase* InteractionTarget() const { return focus_.Target(); }

    void StartGather(MapResourceLogic& logic);
    /// One stroke.
    void Gather();
    void StopGather();

    void Damage(float amount) override;
    void Die() override;
    void UpdateEntityStat() override { entity_.WriteStats(GetStatGroup()); }
    void OnAttackAnimatorEvent() override;

private:
    void OnCreate() override;
    void FixedStep() override;
    void FrameStep() override;
    void Move() override;
    void SetAttackAnimation() override { GetAnimator().SetTrigger(PlayerParameter::kAttack); }

    void InitEntity();
    void ForgetBeatenTarget();
    void TakeEntityHitPoints();
    void ShowHealth();

    Skeleton& skeletonView_;
    SceneObject& attackEffectParent_;
    PlayerEntity entity_;
    InteractionFocus focus_;
    float2 steering_{};
    std::optional<float> shownHealth_;
    bool isPressedAttak_ = false;
};

} // namespace QEL::inline Player
