// One state of a logic object's small state machine.
#pragma once

namespace QEL::inline Interface {

template <class T>
class IState {
public:
    virtual ~IState() = default;

    virtual void Enter(T& parent) = 0;
    virtual void Tick() = 0;
    virtual void Exit() = 0;
};

} // namespace QEL::inline Interface
