#include "game/shell/MovedCamera.h"

#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "game/shell/TouchManager.h"

namespace QEL::inline UI {
namespace {

constexpr float kDeadZone = 0.05f;
constexpr float kSmoothTime = 0.01f;
/// How far the view may be panned, as a share of its size: never so far that the player is lost from it.
constexpr float kMaxOffset = 0.33f;

} // namespace

void MovedCamera::OnMouseDown(float3 position) {
    lastPos_ = position;
    canMove_ = true;
}

void MovedCamera::OnCreate() {
    TouchManager& touches = *TouchManager::Instance();
    Listen(touches.TouchDownAction, [this](float3 position) { OnMouseDown(position); });
    Listen(touches.TouchUpAction, [this](float3 position) { OnMouseUp(position); });
}

void MovedCamera::OnFrame() {
    // The touch manager says nothing of a release over a panel, but that ends the pan too.
    canMove_ = canMove_ && Input::Get().Pointer().isDown;
    if (canMove_ && off)
        Follow(TouchManager::GetTouchPos());

    const float3 reach(Camera::Main()->View().size * kMaxOffset, 0);
    Object().localPosition = glm::clamp(Object().localPosition, -reach, reach);
}

void MovedCamera::Follow(float3 pointer) {
    const float3 moved = pointer - std::exchange(lastPos_, pointer);
    if (glm::length(moved) <= kDeadZone)
        return;
    float3& offset = Object().localPosition;
    const float3 next = SmoothDamp(offset, offset + moved, velocity_, kSmoothTime, Time::Delta());
    offset = {float2(next), 0};
}

} // namespace QEL::inline UI
