// The one exception type. Its message is a single line for a person: it names the file or the cause.
#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace Engine
