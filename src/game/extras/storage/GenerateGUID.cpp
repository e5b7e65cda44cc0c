#include "game/extras/storage/GenerateGUID.h"

#include <random>

namespace QEL::inline Save {
namespace {

/// Version 4. It does not draw from the shared generator, which a seed makes repeat itself.
std::string NewGuid() {
    constexpr std::string_view kDigits = "0123456789abcdef", kVariants = "89ab";
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid)
        if (place == 'x' || place == 'y') {
            const std::string_view choices = place == 'x' ? kDigits : kVariants;
            place = choices[entropy() % choices.size()];
        }
    return guid;
}

} // namespace

void GenerateGUID::OnCreate() {
    if (mode_ == Mode::Authoring && guid_.empty())
        guid_ = NewGuid();
}

} // namespace QEL::inline Save
