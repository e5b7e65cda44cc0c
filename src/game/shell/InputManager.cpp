/*
 * Turns input actions into calls on the current control state, which is set on creation, so there
 * is a state to call from then on. A press counts only if it starts on the free map, and a drag or
 * release is passed on only while such a press is held. The info touch runs beside this with its
 * own two flags: one allows it, the other remembers that it was announced.
 */
#include "game/shell/InputManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/gfx/Camera.h"
#include "game/services/Cells.h"
#include "game/services/EventHandler.h"

namespace QEL::inline Manager {

float3 WorldPointAt(float2 screenPosition) {
    return {Camera::Main()->ScreenToWorld(screenPosition), 0};
}

void InputManager::TransformState(StateBase& newState) {
    // There is no state to leave on the very first call, from `OnCreate`.
    if (currentState_)
        currentState_->Exit();
    currentState_ = &newState;
    // A gesture belongs to the state in which it began.
    mouseDown_ = canMapInfoTouch_ = false;
    newState.Enter();
}

bool InputManager::IsPointerUI(float2 screenPosition) {
    return !Canvas::Raycast(screenPosition);
}

void InputManager::OnMapTouchInput(const ActionContext& context) {
    if (context.phase == ActionPhase::Performed && IsPointerUI(context.value)) {
        mouseDown_ = true;
        // The camera may have moved since the pointer last did.
        currentMousePos_ = WorldPointAt(context.value);
        OnMouseDown(currentMousePos_);
    } else if (context.phase == ActionPhase::Canceled && std::exchange(mouseDown_, false)) {
        // Clearing the flag while testing it lets each accepted press end only once. The position
        // is the last one recorded, not that of the cancelled action.
        OnMouseUp(currentMousePos_);
    }
}

void InputManager::OnPositionInput(const ActionContext& context) {
    if (context.phase != ActionPhase::Performed)
        return;
    currentMousePos_ = WorldPointAt(context.value);
    if (mouseDown_ && IsPointerUI(context.value))
        OnMouseDrag(currentMousePos_);
}

void InputManager::OnMapInfoTouch(const ActionContext& context) {
    switch (context.phase) {
    case ActionPhase::Started:
        // In other states the flag keeps its value, which is false since `TransformState` cleared
        // it.
        if (currentState_ == &normalState)
            canMapInfoTouch_ = IsPointerUI(context.value);
        break;
    case ActionPhase::Performed:
        if (canMapInfoTouch_) {
            isMapInfoTouch_ = true;
            EventHandler::CallOnMapInfoTouchEvent(Utils::WorldToCell(WorldPointAt(context.value)));
        }
        break;
    case ActionPhase::Canceled:
        canMapInfoTouch_ = false;
        // `TransformState` leaves this flag alone, so info that was shown is still cancelled after
        // a change of state.
        if (std::exchange(isMapInfoTouch_, false))
            EventHandler::CallOnMapInfoCanceledEvent();
        break;
    }
}

void InputManager::OnMouseUp(float3 pos) {
    // The state hears of the release before the subscribers do.
    currentState_->OnMouseUp(pos);
    mouseUp_.Raise(pos);
}

Subscription InputManager::AddListenerOnMouseUp(std::function<void(float3)> handler) {
    return mouseUp_.Subscribe(std::move(handler));
}

void InputManager::OnCreate() {
    buildState = BuildState(Stage::Get().FindByName("UI"));
    TransformState(normalState);
}

} // namespace QEL::inline Manager
