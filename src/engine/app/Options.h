// How the application starts. Apart from its title and icon, these are the options of the command line.
#pragma once

#include "engine/gfx/Screen.h"

#include <optional>
#include <string>
#include <variant>

namespace Engine {

struct Options {
    /// The folder in the source tree.
    static std::string DefaultAssetFolder();

    std::string title;
    /// The key of a PNG file, or empty.
    std::string icon;

    int2 size = Screen::kDefaultSize;
    /// Without one, every run is different.
    std::optional<std::uint64_t> seed;
    std::string assets = DefaultAssetFolder();

    // What the stand-in for the account service does.
    bool signedIn = false;
    int compliance = 500;

    /// Run this many frames of exactly 1/60 s without waiting, and stop.
    std::optional<int> frames;
    /// Where the last frame is saved, or empty.
    std::string screenshot;
};

/// The options; or, once help or the usage has been printed, the status to exit with.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

} // namespace Engine
