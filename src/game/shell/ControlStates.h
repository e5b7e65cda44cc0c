// What a press on the map means: nothing in normal mode, the placing of a building in build mode.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/shell/IControlState.h"

namespace QEL::inline State {

/// Does nothing, so that a state overrides only what concerns it.
class StateBase : public IControlState {
public:
    void Enter() override {}
    void Tick() override {}
    void Exit() override {}
    void Destroy() override {}

    void OnMouseDown(float3) override {}
    void OnMouseUp(float3) override {}
    void OnMouseDrag(float3) override {}
    void OnRightClick(float3) override {}
};

} // namespace QEL::inline State

namespace QEL::inline Interface {

/// The build preview, for the folders that come before `map/`.
class IBuildPreview {
public:
    virtual void ShowGrid() = 0;
    /// Ends the preview and build mode.
    virtual void Hide() = 0;

protected:
    virtual ~IBuildPreview() = default;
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
