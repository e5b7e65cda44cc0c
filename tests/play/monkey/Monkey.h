// A player without sense: the mouse, two fingers, the keys and the window, all at random, and audited at every frame.
#pragma once

#include "play/monkey/Audit.h"
#include "play/monkey/Dice.h"

namespace Testing {

class Monkey {
public:
    Monkey(App& app, Dice& dice) : app_(app), dice_(dice) {}

    /// Sends that many events. `clumsiness` is the chance that the next one comes from another pointer.
    void Play(int events, float clumsiness);
    /// Ends every gesture, as lifting both hands does.
    void LetGo();

private:
    struct Pointer {
        float2 position{};
        bool isDown = false, beganOnHotBar = false;
        Handle<SceneObject> grabbed;
        int movesLeft = 0;
    };
    static constexpr int kMouse = 0; // the others are fingers

    void SendEvent();
    void Resize(int2 size);
    void UsePointer();
    void Press(int id);
    void Move(int id);
    void Release(int id);
    void RunFrame(float seconds);

    App& app_;
    Dice& dice_;
    Audit audit_;
    std::array<Pointer, 3> pointers_;
    int current_ = kMouse;
};

} // namespace Testing
