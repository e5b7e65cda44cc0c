/*
 * Maps logic names to the factories that make them. A trailing "Logic" is cut both on registering
 * and on lookup, so "TreeLogic" and "Tree" reach the same entry.
 */
#include "game/map/LogicClasses.h"

#include <map>

namespace QEL::inline Logic::LogicClasses {
namespace {

std::map<std::string, Factory> factories;

std::string Stem(std::string_view name) {
    constexpr std::string_view kEnding = "Logic";
    return std::string(name.ends_with(kEnding) ? name.substr(0, name.size() - kEnding.size()) : name);
}

} // namespace

void Register(std::string_view name, Factory factory) {
    // A later registration under the same stem replaces the earlier one.
    factories[Stem(name)] = factory;
}

void Clear() {
    factories.clear();
}

std::unique_ptr<ILogicBase> Create(std::string_view name, ArchitectureSO& so) {
    const auto found = factories.find(Stem(name));
    return found == factories.end() ? nullptr : found->second(so);
}

} // namespace QEL::inline Logic::LogicClasses
