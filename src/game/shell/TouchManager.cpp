/*
 * Watches for the pointer going down or up, drops what happens over the interface, and raises the
 * events with world positions.
 */
#include "game/shell/TouchManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/shell/InputManager.h"

namespace QEL::inline Manager {
namespace {

bool IsOverMap(float2 screenPosition) {
    const bool overMap = InputManager::IsPointerUI(screenPosition);
    if (!overMap)
        Log::Info("点到UI");
    return overMap;
}

} // namespace

float3 TouchManager::GetTouchPos() {
    return WorldPointAt(Input::Get().Pointer().position);
}

void TouchManager::OnFrame() {
    const PrimaryPointer& pointer = Input::Get().Pointer();
    if (pointer.wentDown && IsOverMap(pointer.pressPosition))
        Press();
    // Not an `else`, so a press and release within one frame are both handled, in that order.
    if (pointer.wentUp && IsOverMap(pointer.position))
        Release();
}

void TouchManager::Press() {
    mouseDown_ = true;
    touchDownTime_ = Time::FixedNow();
    TouchDownAction.Raise(GetTouchPos());
}

void TouchManager::Release() {
    const float3 position = GetTouchPos();
    // A release whose press was not on the map raises only `TouchUpAction`. With the defaults, a
    // hold of 0.55 s is neither a click nor a long press.
    if (std::exchange(mouseDown_, false)) {
        const float held = Time::FixedNow() - touchDownTime_;
        if (held > longPressIntervalTime)
            LongPressAction.Raise(position);
        if (held < clickIntervalTime)
            ClickAction.Raise(position);
    }
    TouchUpAction.Raise(position);
}

} // namespace QEL::inline Manager
