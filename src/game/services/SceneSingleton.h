// Finding the one component of a kind, from anywhere.
#pragma once

#include "engine/scene/Stage.h"
#include "game/services/Prelude.h"

namespace QEL::inline Manager {

/// The oldest living component that is a `T`, or null. With an interface for `T`, this is how an early folder reaches
/// something that a later one supplies.
template <class T>
T* Locate() {
    static Handle<T> cached;
    if (!cached && Stage::Exists())
        cached = Stage::Get().Find<T>();
    return cached;
}

/// A second component of the kind stays alive, but is not the instance while the first lives.
template <class T>
class SceneSingleton : public Component {
public:
    static T* Instance() { return Locate<T>(); }
};

} // namespace QEL::inline Manager
