/*
 * Stores control values under lower-case paths. `Read` looks for the exact control first and then
 * derives a half from its parent vector; `Release` erases entries, which makes them read as zero.
 */
#include "engine/input/Controls.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, float2> kHalves[] = {
    {"/up", {0, 1}}, {"/down", {0, -1}}, {"/left", {-1, 0}}, {"/right", {1, 0}}};

std::string Folded(std::string_view path) {
    std::string folded(path);
    std::ranges::transform(folded, folded.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return folded;
}

} // namespace

float2 Controls::Read(std::string_view path) const {
    if (const auto found = values_.find(Folded(path)); found != values_.end())
        return found->second;
    // With the stick at (-0.5, 0.3), "/left" reads 0.5 and "/right" reads 0, since the negative
    // side is cut off.
    for (const auto& [suffix, direction] : kHalves)
        if (path.ends_with(suffix))
            return {std::max(glm::dot(Read(path.substr(0, path.size() - suffix.size())), direction), 0.0f), 0};
    return {};
}

void Controls::Write(std::string_view path, float2 value) {
    values_[Folded(path)] = value;
}

void Controls::Release(std::string_view prefix) {
    const std::string folded = Folded(prefix);
    std::erase_if(values_, [&](const auto& control) {
        return control.first.starts_with(folded) && !control.first.ends_with("/position");
    });
}

} // namespace Engine
