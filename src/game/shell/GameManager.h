// The root of a running game: the item table, the pause, and the gate that opens once every renderer is ready.
#pragma once

#include "game/services/SceneSingleton.h"

#include <unordered_map>

// clang-format off
namespace QEL::inline Definitions { class AnimMapSO; class ItemSO; }
namespace QEL::inline Map { class UpdateTileColliders; }
namespace QEL::inline Other { class Shake; }
namespace QEL::inline Renderer { class AnimBufferManager; }
// clang-format on

namespace QEL::inline Manager {

/// Its object survives scene loads, and with it everything that hangs below.
class GameManager : public SceneSingleton<GameManager> {
public:
    static constexpr std::string_view clips[] = {
        "Bat-walk",         "Char-walk",      "Dog1-walk",  "Dog2-walk",      "Dog3-walk",
        "Goblin-walk",      "Rat-walk",       "Skel-walk",  "Slimeblue-walk", "Slimegreen-walk",
        "Slimeorange-walk", "Slimepink-walk", "Zombie-walk"};
    static constexpr std::string_view bulletClips[] = {"fire-walk", "Sword-walk", "Boomerang-walk", "Arrow-walk"};

    int timeScale = 1;
    int rendererCount = 5;

    /// Empty until the gateway has taken hold of the entity world.
    Handle<AnimBufferManager> animBufferManager;
    Handle<SceneObject> spawnParentEnemy; // for gathering effects
    Handle<SceneObject> renderParent;     // for hit effects
    Handle<Shake> shake;
    Handle<UpdateTileColliders> updateTileColliders;

    /// An unknown id is an error; `FindSO` gives null for it.
    ItemSO& GetSO(int id) const;
    ItemSO* FindSO(int id) const;

    /// An unknown clip is an error.
    int GetAnimInfoIndex(std::string_view clipName) const;
    int GetBulletInfoIndex(std::string_view clipName) const;
    int GetRandomAnimIndex() const;
    int GetRandomBulletAnimIndex() const;

    /// Pauses do not nest: one `ResetPause` ends them all.
    void Pause();
    void ResetPause();
    bool IsPause() const { return paused_; }
    /// Freezes the game for a tenth of a second.
    void HitPause();

    void PlayEffect(std::string_view effectName, SceneObject& parent, float2 direction, float3 localPosition);
    bool IsAllRenderDataDone() const { return allRenderDataDone_; }

    void UpdateNavMesh();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void InitSO();
    Routine InitEventSort();
    static Routine Freeze();
    static Routine TestCon(Handle<SceneObject> object, float3 step);

    std::unordered_map<int, ItemSO*> itemSos_;
    const AnimMapSO* animMapSo_ = nullptr;
    const AnimMapSO* bulletMapSo_ = nullptr;
    RoutineHandle hitPause_;
    std::int64_t navTimestamp_ = 0;
    int currentRendererCount_ = 0;
    bool allRenderDataDone_ = false;
    bool paused_ = false;
};

} // namespace QEL::inline Manager
