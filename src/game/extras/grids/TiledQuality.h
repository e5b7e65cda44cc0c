// A colour for each kind of tile, as rich text writes it.
#pragma once

#include <map>
#include <string_view>

namespace QEL::inline Other {

enum class TiledQualityEnum { Common, Tree, Ore, Unknown, Architecture };

namespace TiledQuality {

inline const std::map<TiledQualityEnum, std::string_view> MyColors = {
    {TiledQualityEnum::Common, "#7E817EFF"},       {TiledQualityEnum::Tree, "#9ACE7AFF"},
    {TiledQualityEnum::Ore, "#A6BFD0FF"},          {TiledQualityEnum::Unknown, "#4C4F4CFF"},
    {TiledQualityEnum::Architecture, "#65D5A0FF"},
};

} // namespace TiledQuality

} // namespace QEL::inline Other
