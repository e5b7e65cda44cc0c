// Routes presses on the map to the current control state, and turns a held touch into a request for tile info.
#pragma once

#include "engine/input/Action.h"
#include "game/services/SceneSingleton.h"
#include "game/shell/ControlStates.h"

namespace QEL::inline Manager {

class InputManager : public SceneSingleton<InputManager>, public IOnMouseUp {
public:
    BuildState buildState;
    NormalState normalState;

    const StateBase* CurrentState() const { return currentState_; }
    /// Exits the current state and enters the new one, even when they are the same.
    void TransformState(StateBase& newState);

    /// True when the pointer is *free* of the interface.
    static bool IsPointerUI(float2 screenPosition);
    bool IsMouseDown() const { return mouseDown_; }

    // Handlers of the actions of the same names.
    void OnMapTouchInput(const ActionContext& context);
    void OnPositionInput(const ActionContext& context);
    void OnMapInfoTouch(const ActionContext& context);

    void OnMouseDown(float3 pos) { currentState_->OnMouseDown(pos); }
    void OnMouseDrag(float3 pos) { currentState_->OnMouseDrag(pos); }
    void OnMouseUp(float3 pos) override;
    Subscription AddListenerOnMouseUp(std::function<void(float3)> handler);

private:
    void OnCreate() override;

    StateBase* currentState_ = nullptr;
    Event<float3> mouseUp_;
    float3 currentMousePos_{};
    bool mouseDown_ = false;
    bool canMapInfoTouch_ = false;
    bool isMapInfoTouch_ = false;
};

/// The point of the world under a point of the screen.
float3 WorldPointAt(float2 screenPosition);

} // namespace QEL::inline Manager
