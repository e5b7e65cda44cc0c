// How rare an item is, and how that is shown.
#pragma once

#include <map>
#include <string_view>

namespace QEL::inline Item {

enum class Quality { Common, Uncommon, Rare, Epic };

namespace QualityColor {

inline const std::map<Quality, std::string_view> Colors = {
    {Quality::Common, "#ffffffff"},
    {Quality::Uncommon, "#00ff00ff"},
    {Quality::Rare, "#0E6BECFF"},
    {Quality::Epic, "#A712DBFF"},
};

} // namespace QualityColor

namespace QualityString {

inline const std::map<Quality, std::string_view> Str = {
    {Quality::Common, "普通"},
    {Quality::Uncommon, "稀有"},
    {Quality::Rare, "极品"},
    {Quality::Epic, "史诗"},
};

} // namespace QualityString

} // namespace QEL::inline Item
