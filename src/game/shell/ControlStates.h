// What a press on the map means: nothing in normal mode, the placing of a building in build mode.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/services/Prelude.h"

namespace QEL::inline State {

/// Positions are in the world.
class StateBase {
public:
    virtual ~StateBase() = default;

    virtual void Enter() {}
    virtual void Tick() {}
    virtual void Exit() {}
    virtual void Destroy() {}

    virtual void OnMouseDown(float3 /*pos*/) {}
    virtual void OnMouseUp(float3 /*pos*/) {}
    virtual void OnMouseDrag(float3 /*pos*/) {}
    virtual void OnRightClick(float3 /*pos*/) {}
};

} // namespace QEL::inline State

namespace QEL::inline Interface {

using IControlState = StateBase;

/// The build preview, as far as build mode needs to know it.
class IBuildGrid {
public:
    virtual void ShowGrid() = 0;

protected:
    virtual ~IBuildGrid() = default;
};

} // namespace QEL::inline Interface

namespace QEL::inline State::inline ControlState {

class NormalState : public StateBase {};

/// Hides the interface, pauses the game and hands the pointer to the building that is being placed.
class BuildState : public StateBase {
public:
    /// Installed before entering; leaving clears them.
    std::function<void(float3)> mouseDownCallback, mouseDragCallback, mouseUpCallback;

    explicit BuildState(SceneObject* ui = nullptr) : ui_(ui) {}

    void Enter() override;
    void Exit() override;
    void OnMouseDown(float3 pos) override;
    void OnMouseUp(float3 pos) override;
    void OnMouseDrag(float3 pos) override;

private:
    Handle<SceneObject> ui_;
};

} // namespace QEL::inline State::inline ControlState
