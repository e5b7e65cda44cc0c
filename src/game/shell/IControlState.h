// The contract of a control state, and the pointer operations that it is made of. Positions are in the world.
#pragma once

#include "engine/core/Math.h"
#include "game/services/Prelude.h"

namespace QEL::inline Interface {

class IMouseDown {
public:
    virtual void OnMouseDown(float3 pos) = 0;

protected:
    virtual ~IMouseDown() = default;
};

class IOnMouseUp {
public:
    virtual void OnMouseUp(float3 pos) = 0;

protected:
    virtual ~IOnMouseUp() = default;
};

class IOnMouseDrag {
public:
    virtual void OnMouseDrag(float3 pos) = 0;

protected:
    virtual ~IOnMouseDrag() = default;
};

class IOnRightClick {
public:
    virtual void OnRightClick(float3 pos) = 0;

protected:
    virtual ~IOnRightClick() = default;
};

class IControlState : public IMouseDown, public IOnMouseUp, public IOnMouseDrag, public IOnRightClick {
public:
    virtual void Enter() = 0;
    virtual void Tick() = 0;
    virtual void Exit() = 0;
    virtual void Destroy() = 0;
};

} // namespace QEL::inline Interface
