// The scenes that a portal can lead to.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace QEL::inline Other {

enum class SceneName { Main, Map0, MyHouse, Pasture, Level };

constexpr std::array<std::string_view, 5> kSceneNames = {"Main", "Map0", "MyHouse", "Pasture", "Level"};

inline std::string ToString(SceneName scene) {
    return std::string(kSceneNames[std::size_t(scene)]);
}

} // namespace QEL::inline Other
