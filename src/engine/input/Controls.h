// The present value of every button, stick and pointer, by path: "<Keyboard>/w", "<Mouse>/position",
// "<Gamepad>/leftStick". Paths ignore case, and a button's value is (1, 0) while it is down.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class Controls {
public:
    /// Zero for a control that nothing has moved. A vector's halves read as buttons: "<Gamepad>/leftStick/up".
    float2 Read(std::string_view path) const;
    void Write(std::string_view path, float2 value);
    /// Lets go of the buttons and sticks whose paths begin with `prefix`; positions stay where they are.
    void Release(std::string_view prefix);

private:
    std::unordered_map<std::string, float2> values_;
};

} // namespace Engine
