/*
 * Loads the item and clip tables when the object is created, and from then on answers lookups by
 * id or clip name from them. Creation also starts a routine that counts renderer reports and
 * announces once that all are in. Both kinds of pause work through the global time scale, but only
 * the lasting one is visible through `IsPause`.
 */
#include "game/shell/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/items/AnimMapSO.h"
#include "game/items/ItemSO.h"
#include "game/services/EffectManager.h"
#include "game/services/EventHandler.h"
#include "game/services/LoadRes.h"

#include <chrono>

namespace QEL::inline Manager {
namespace {

constexpr int kTweenCapacity = 200 + 200; // plain tweens and sequences share one list

// The list must not be empty. Relies on the integer range leaving out its upper bound: with the
// four bullet clips the index runs from 0 to 3.
std::string_view AnyOf(std::span<const std::string_view> names) {
    return names[Random::Range(0, int(names.size()))];
}

} // namespace

ItemSO& GameManager::GetSO(int id) const {
    if (ItemSO* item = FindSO(id))
        return *item;
    throw Error("there is no item with the id {}", id);
}

ItemSO* GameManager::FindSO(int id) const {
    const auto found = itemSos_.find(id);
    return found == itemSos_.end() ? nullptr : found->second;
}

int GameManager::GetAnimInfoIndex(std::string_view clipName) const {
    return animMapSo_->IndexOf(clipName);
}

int GameManager::GetBulletInfoIndex(std::string_view clipName) const {
    return bulletMapSo_->IndexOf(clipName);
}

int GameManager::GetRandomAnimIndex() const {
    return GetAnimInfoIndex(AnyOf(clips));
}

int GameManager::GetRandomBulletAnimIndex() const {
    return GetBulletInfoIndex(AnyOf(bulletClips));
}

void GameManager::Pause() {
    Time::SetScale(0);
    paused_ = true;
}

void GameManager::ResetPause() {
    Time::SetScale(float(timeScale));
    paused_ = false;
}

void GameManager::HitPause() {
    // An earlier freeze is stopped first, or it would end the new one too soon: after a second hit
    // at 0.06 s, time would run again at 0.1 s instead of 0.16 s.
    Stop(hitPause_);
    hitPause_ = Start(Freeze());
}

void GameManager::PlayEffect(std::string_view effectName, SceneObject& parent, float2 direction, float3 localPosition) {
    PlayPooledEffect(effectName, parent, direction, localPosition);
}

void GameManager::UpdateNavMesh() {
    navTimestamp_ = std::chrono::steady_clock::now().time_since_epoch().count();
}

void GameManager::OnCreate() {
    InitSO();
    animMapSo_ = &LoadRes::Load<AnimMapSO>("Config/AnimMap.asset");
    bulletMapSo_ = &LoadRes::Load<AnimMapSO>("Config/BulletMap.asset");
    Object().SetParent(Stage::Get().Kept());
    Stage::Get().tweens.Reserve(kTweenCapacity);
    Listen(EventHandler::RenderDataDoneEvent, [this] { ++currentRendererCount_; });
    Start(InitEventSort());
}

void GameManager::OnDestroy() {
    // A game that ends while it is paused must not leave the next scene frozen.
    Time::SetScale(1);
}

void GameManager::InitSO() {
    // If two items share an id, the one loaded later replaces the earlier.
    for (ItemSO* item : AssetStore::Get().LoadLabel<ItemSO>("SO"))
        itemSos_[item->id] = item;
}

Routine GameManager::InitEventSort() {
    do
        co_await Wait::FixedStep();
    while (currentRendererCount_ != rendererCount);
    Log::Info("所有渲染器初始化完成");
    // Set before the event goes out, so that a listener asking `IsAllRenderDataDone` already gets
    // true.
    allRenderDataDone_ = true;
    EventHandler::CallAllRenderDataDoneEvent();
}

Routine GameManager::Freeze() {
    Time::SetScale(0);
    // Must be real time, since scaled time stands still at scale 0.
    co_await Wait::RealSeconds(0.1f);
    Time::SetScale(1);
}

Routine GameManager::TestCon(Handle<SceneObject> object, float3 step) {
    // The handle is tested again on each pass because the object may be destroyed between frames.
    for (int i = 0; i < 4 && object; ++i) {
        object->SetPosition(object->Position() + step);
        co_await Wait::Frame();
    }
}

} // namespace QEL::inline Manager
