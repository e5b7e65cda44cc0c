/*
 * Runs a scene switch as one routine: fade out, store state, move the player, unload, load,
 * restore state, fade in. Events between these steps let listeners react, so their order matters
 * to them.
 */
#include "game/shell/SceneControllerManager.h"

#include "engine/canvas/Element.h"
#include "engine/core/Log.h"
#include "game/items/IPlayer.h"
#include "game/services/EventHandler.h"
#include "game/shell/SaveLoadManager.h"

namespace QEL::inline Scene {

void SceneControllerManager::FadeAndLoadScene(std::string sceneName, float3 playerpos) {
    if (!switching_)
        switching_ = Start(Switch(std::move(sceneName), playerpos));
}

// The name is taken by value because the routine outlives the call that started it.
Routine SceneControllerManager::Switch(std::string sceneName, float3 playerpos) {
    EventHandler::CallBeforeSceneUnloadFadeOutEvent();
    co_await Fade(1);

    // Must come before the unload, while the participants of the old scene still exist.
    SaveLoadManager::Instance()->StoreCurrentSceneData();
    Locate<IPlayer>()->SetWPos(playerpos);
    Log::Info("卸载当前场景: {}", currentSceneName_);
    EventHandler::CallBeforeSceneUnloadtEvent();
    Stage::Get().UnloadScene(currentSceneName_);
    co_await Wait::Frame();

    EventHandler::CallBeforeSceneLoadtEvent();
    co_await Load(sceneName);
    co_await Fade(0);
    EventHandler::CallBeforeSceneLoadFadeInEvent();
}

Routine SceneControllerManager::Load(std::string sceneName) {
    Log::Info("加载场景: {}", sceneName);
    // For a scene that is already loaded, the names stay as they are, and neither the load event
    // nor the restore happens.
    if (Stage::Get().IsSceneLoaded(sceneName))
        co_return;
    Stage::Get().LoadSceneAdditive(sceneName);
    co_await Wait::Frame();

    Log::Info("加载场景: {}结束", sceneName);
    lastSceneName_ = std::exchange(currentSceneName_, sceneName);
    EventHandler::CallAfterSceneLoadEvent(sceneName);
    SaveLoadManager::Instance()->RestoreCurrentSceneData();
}

Routine SceneControllerManager::Fade(float alpha) {
    fader_.blocksRaycasts = true;
    // Fixed before the loop, so the pace stays even while the distance shrinks: from 0 to 1 in 2 s
    // gives 0.5 per second.
    const float speed = std::abs(fader_.alpha - alpha) / fadeDuration;
    while (!Approximately(fader_.alpha, alpha)) {
        // Real time: the fader takes no clicks, so a pause that began just before could never be ended.
        fader_.alpha = MoveTowards(fader_.alpha, alpha, speed * Time::RealDelta());
        co_await Wait::Frame();
    }
    fader_.blocksRaycasts = false;
}

} // namespace QEL::inline Scene
