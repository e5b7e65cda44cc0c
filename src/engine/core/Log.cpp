/*
 * Passes each line to the listeners first, then, unless the console is switched off, to the logger
 * for its stream.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine::Log {
namespace {

bool consoleShown = true;

// Each sink type gets its own static logger, built on the first line that needs it and kept from
// then on.
template <class Sink>
spdlog::logger& Console() {
    static spdlog::logger logger = [] {
        spdlog::logger made("", std::make_shared<Sink>());
        made.set_pattern("%T.%e %^%-7l%$ %v");
        return made;
    }();
    return logger;
}

} // namespace

void SetConsole(bool shown) {
    consoleShown = shown;
}

void Write(Severity severity, std::string_view line) {
    written.Raise(line);
    if (!consoleShown)
        return;
    if (severity == Severity::Info)
        Console<spdlog::sinks::stdout_color_sink_mt>().info(line);
    else
        Console<spdlog::sinks::stderr_color_sink_mt>().log(
            severity == Severity::Warning ? spdlog::level::warn : spdlog::level::err, line);
}

} // namespace Engine::Log
