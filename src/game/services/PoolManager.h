// Keyed pools of inactive scene objects, so that slot views, pickups, texts and effects are reused rather than rebuilt.
#pragma once

#include "game/services/SceneSingleton.h"

#include <deque>

namespace QEL::inline Other::PoolKey {

constexpr std::string_view Item = "Item", CraftItem = "CraftItem", Slot = "Slot", CraftSlot = "CraftSlot",
                           MagicFire = "MagicFire", DieEffect = "DieEffect", DigEffect = "DigEffect", Enemy = "Enemy",
                           StatBar = "StatBar", Hit = "Hit";

} // namespace QEL::inline Other::PoolKey

namespace QEL::inline Interface {

class IPoolEvent {
public:
    virtual void OnPoolRelese() {}
    virtual void OnPoolGet() {}

protected:
    virtual ~IPoolEvent() = default;
};

} // namespace QEL::inline Interface

namespace QEL::inline Manager {

class PoolManager : public SceneSingleton<PoolManager> {
public:
    struct Pool {
        std::string_view key;
        int size = 0; // made at the start; a pool that runs dry grows
        ObjectTemplate build;
    };

    /// Of two rows with one key, the first holds.
    explicit PoolManager(std::vector<Pool> table);

    /// An active object under `parent`, or null for an unknown key.
    SceneObject* Get(std::string_view key, SceneObject& parent);

    /// The same, for callers that want one of the object's components.
    template <class T>
    T* Get(std::string_view key, SceneObject& parent) {
        SceneObject* object = Get(key, parent);
        return object ? object->Get<T>() : nullptr;
    }

    /// The object stays under its parent, inactive. Releasing it again does nothing.
    void Release(std::string_view key, SceneObject* object);

private:
    struct Queue {
        Pool row;
        std::deque<Handle<SceneObject>> idle;
    };

    void OnStart() override;

    std::map<std::string_view, Queue> pools_;
};

} // namespace QEL::inline Manager
