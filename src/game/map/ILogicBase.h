// The behaviour of a building or a resource: a plain object that its tile owns.
#pragma once

#include "engine/core/Handle.h"
#include "game/services/Prelude.h"

#include <string>

namespace QEL::inline Other {

enum class LogicEnum : std::uint8_t { Tile, Character };

} // namespace QEL::inline Other

namespace QEL::inline Interface {

class IInteractable {
public:
    bool CanInteract() const { return canInteract_; }
    void SetCanInteract(bool can) { canInteract_ = can; }

    /// The player faces it and has pressed the interact button.
    virtual void Interact() {}
    /// The player has turned or walked away.
    virtual void StopInteract() {}

protected:
    virtual ~IInteractable() = default;

private:
    bool canInteract_ = false;
};

class IGetTileInfo {
public:
    /// The text shown while a touch is held on the cell.
    virtual std::string GetTileInfo() { return {}; }

protected:
    virtual ~IGetTileInfo() = default;
};

/// `DynamicLogicManager` starts, ticks and disposes these. Handles to a disposed object are empty at once, while its
/// memory lasts until the end of the frame: it may remove its own tile and return.
/// When the whole game is torn down it is destroyed without `OnDispose`.
class ILogicBase : public Tracked, public IInteractable, public IGetTileInfo {
public:
    LogicEnum logicEnum = LogicEnum::Tile;
    int2 pos{};

    virtual void OnStart() {}
    /// Once a frame, despite the name.
    virtual void FixedStep() {}

    void Dispose() {
        OnDispose();
        Expire();
    }

protected:
    virtual void OnDispose() {}
};

template <class T>
class ILogic : public ILogicBase {
public:
    using SO = T;

    /// The definition it was made for; set before `OnStart`.
    T* so = nullptr;
};

} // namespace QEL::inline Interface
