/*
 * Switches the game into and out of build mode and forwards the pointer to whichever callbacks are
 * installed. Enter and Exit must be paired, since Exit restores the interface and lifts the pause.
 */
#include "game/shell/ControlStates.h"

#include "engine/core/Log.h"
#include "game/shell/GameManager.h"

namespace QEL::inline State::inline ControlState {

void BuildState::Enter() {
    Log::Info("进入建造模式");
    ui_->SetActive(false);
    Locate<IBuildPreview>()->ShowGrid();
    GameManager::Instance()->Pause();
}

void BuildState::Exit() {
    Log::Info("退出建造模式");
    ui_->SetActive(true);
    // Cleared so that the next building does not receive the pointer through the callbacks of the
    // last one.
    mouseDownCallback = mouseDragCallback = mouseUpCallback = nullptr;
    GameManager::Instance()->ResetPause();
}

void BuildState::OnMouseDown(float3 pos) {
    if (mouseDownCallback)
        mouseDownCallback(pos);
}

void BuildState::OnMouseUp(float3 pos) {
    Log::Info("点击地图: {0}", pos);
    if (mouseUpCallback)
        mouseUpCallback(pos);
}

void BuildState::OnMouseDrag(float3 pos) {
    if (mouseDragCallback)
        mouseDragCallback(pos);
}

} // namespace QEL::inline State::inline ControlState
