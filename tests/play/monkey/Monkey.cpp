/*
 * Turns rolls of the dice into input events and runs the game between them. Play may switch to
 * another pointer, SendEvent picks the kind of event, and RunFrame has the audit watch the reading
 * of the input, then finishes the frame and checks the state. The mouse and the fingers go through
 * the same cycle of press, moves and release, each remembering its own gesture.
 */
#include "play/monkey/Monkey.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "game/features/bag/HotInventory.h"
#include "play/monkey/Aim.h"
#include "support/Frames.h"

namespace Testing {
namespace {

constexpr const char* kKeys[] = {"W", "A", "S", "D", "J", "Up", "Left", "Return", "Escape"};
constexpr int2 kWindowSizes[] = {{1280, 720}, {1024, 768}, {1600, 720}, {640, 360}, {480, 800}, {333, 201}};
/// Longer than any hold takes to register.
constexpr float kStallSeconds = 0.7f;

bool IsOnHotBar(float2 position) {
    return Canvas::AreaOf(Locate<HotInventory>()->Object()).Pixels().Contains(position);
}

} // namespace

void Monkey::Play(int events, float clumsiness) {
    for (int i = 0; i < events; ++i) {
        // The draw may land on the same pointer: with three of them, a clumsiness of 0.3 switches
        // 0.2 of the time.
        if (dice_.Chance(clumsiness))
            current_ = dice_.Between(0, int(pointers_.size()) - 1);
        SendEvent();
        if (dice_.Chance(0.5f)) // or else the next event shares the frame
            RunFrame(dice_.Chance(0.05f) ? kStallSeconds : kFrame + dice_.Below(2 * kFrame));
        if (dice_.Chance(0.002f))
            app_.Draw();
    }
    // The last event may still be waiting for a frame.
    RunFrame(kFrame);
}

void Monkey::LetGo() {
    for (int id = 0; id < int(pointers_.size()); ++id)
        if (pointers_[id].isDown)
            Release(id);
    // Keys are let go whether or not they are down, as nothing here keeps track of them.
    for (const char* key : kKeys)
        Send::KeyUp(key);
    Send::LeftStick({});
    RunFrame(kFrame);
}

void Monkey::SendEvent() {
    // Of 1000 rolls, 930 go to the pointers. Keys go up on 43 and down on only 6, so they seldom
    // stay held for long.
    const int roll = dice_.Between(1, 1000);
    if (roll <= 1)
        Resize(dice_.OneOf(kWindowSizes));
    else if (roll <= 5)
        Send::FocusLost();
    else if (roll <= 6)
        Send::LeftStick(dice_.Chance(0.5f) ? dice_.In({float2(-1), float2(2)}) : float2(0));
    else if (roll <= 12)
        Send::KeyDown(dice_.OneOf(kKeys));
    else if (roll <= 55)
        Send::KeyUp(dice_.OneOf(kKeys));
    else if (roll <= 70)
        Send::Wheel(dice_.Between(-3, 3));
    else
        UsePointer();
}

void Monkey::Resize(int2 size) {
    RunFrame(kFrame); // the events that wait were aimed at the window as it is
    app_.Resize(size);
}

void Monkey::UsePointer() {
    // A press with 2 moves takes four events: after it, the pointer moves at 2 and at 1, and lets
    // go at 0.
    Pointer& pointer = pointers_[current_];
    if (!pointer.isDown)
        Press(current_);
    else if (pointer.movesLeft-- > 0)
        Move(current_);
    else
        Release(current_);
}

void Monkey::Press(int id) {
    const float2 position = AimPress(dice_);
    SceneObject* grabbed = Canvas::Raycast(position);
    const bool drags = dice_.Chance(grabbed && !grabbed->Get<DragHandler>() ? 0.05f : 0.6f);
    pointers_[id] = {position, true, IsOnHotBar(position), grabbed, drags ? dice_.Between(1, 2) : 0};
    id == kMouse ? Send::MouseDown(position) : Send::FingerDown(id, position);
}

void Monkey::Move(int id) {
    Pointer& pointer = pointers_[id];
    pointer.position = AimDrag(dice_, pointer.position, pointer.grabbed);
    id == kMouse ? Send::MouseMove(pointer.position) : Send::FingerMove(id, pointer.position);
}

void Monkey::Release(int id) {
    Pointer& pointer = pointers_[id];
    pointer.isDown = false;
    // Has to be said before the event is read, since the next CheckUnitsKept uses the expectation
    // up.
    if (pointer.beganOnHotBar && IsOnHotBar(pointer.position))
        audit_.ExpectMeal();
    id == kMouse ? Send::MouseUp(pointer.position) : Send::FingerUp(id, pointer.position);
}

// Pointers act while the input is read. What the rest of the frame makes and uses up is the game's own doing.
void Monkey::RunFrame(float seconds) {
    audit_.CheckUnitsKept([seconds] { Input::Get().Update(seconds); });
    RunFrames(1, seconds);
    audit_.CheckState();
}

} // namespace Testing
