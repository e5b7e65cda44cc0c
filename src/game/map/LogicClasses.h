// The table that turns the logic name in a building's definition into an object.
#pragma once

#include "engine/core/Error.h"
#include "game/map/ArchitectureSO.h"
#include "game/map/ILogicBase.h"

namespace QEL::inline Logic::LogicClasses {

using Factory = std::unique_ptr<ILogicBase> (*)(ArchitectureSO&);

/// Names match with or without the ending "Logic".
void Register(std::string_view name, Factory factory);

/// The table ends with the map.
void Clear();
/// Null for a name that is not in the table.
std::unique_ptr<ILogicBase> Create(std::string_view name, ArchitectureSO& so);

template <class T>
void Register(std::string_view name) {
    Register(name, [](ArchitectureSO& so) -> std::unique_ptr<ILogicBase> {
        auto logic = std::make_unique<T>();
        logic->so = dynamic_cast<typename T::SO*>(&so);
        if (!logic->so)
            throw Error("{}: buildShowConfig: its logic needs a definition of another class", so.Key());
        return logic;
    });
}

} // namespace QEL::inline Logic::LogicClasses
