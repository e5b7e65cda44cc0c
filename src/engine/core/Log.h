// Progress goes to standard output, warnings and errors to standard error.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Format.h"

#include <string_view>

namespace Engine::Log {

enum class Severity { Info, Warning, Error };

/// Raised with every line, whether or not the console shows it.
inline Event<std::string_view> written;

void SetConsole(bool shown);
void Write(Severity severity, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine::Log
