/*
 * Turns the command line into `Options`. CLI11 writes a value into the field that it belongs to,
 * so an option that is not given leaves that field's initialiser in force. Help and mistakes both
 * leave the parser as exceptions, which become an exit status here.
 */
#include "engine/app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace Engine {
namespace {

constexpr int kLargestSide = 8192;
constexpr int kUsageStatus = 2;

// Splits at the first "x": "1280x720" gives 1280 and 720. "1280" alone passes an empty second
// side, which stays 0 and is refused, and "1280x720x2" fails because the second side does not end
// where its digits do.
int2 ParseSize(const std::string& text) {
    const auto side = [](std::string_view digits) {
        int value = 0;
        const char* last = digits.data() + digits.size();
        // A number too large for an int leaves `value` at 0, so the lower bound catches it.
        if (std::from_chars(digits.data(), last, value).ptr != last || value < 1 || value > kLargestSide)
            throw CLI::ValidationError("--size", "expected WxH, each from 1 to " + std::to_string(kLargestSide));
        return value;
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string::npos ? "" : text.substr(cross + 1))};
}

} // namespace

std::string Options::DefaultAssetFolder() {
    return DUSKFIELD_ASSET_DIR;
}

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser;
    parser.failure_message(CLI::FailureMessage::help);
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); },
            "Size of the window (default 1280x720)")
        ->option_text("WxH");
    parser.add_option("--seed", options.seed, "Seed of the random numbers")->option_text("N");
    parser.add_option("--assets", options.assets, "Folder of the assets")->option_text("DIR");
    parser.add_flag("--signed-in", options.signedIn, "Start with an account already signed in");
    parser.add_option("--compliance", options.compliance, "Answer of the compliance check (default 500)")
        ->option_text("CODE");
    parser.add_option("--frames", options.frames, "Run N frames of 1/60 s without waiting, then exit")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()))
        ->option_text("N");
    parser.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file")->option_text("FILE");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `exit` prints the help or the message and returns 0 for help alone; the various codes
        // for mistakes are folded into one.
        return parser.exit(error) == 0 ? 0 : kUsageStatus;
    }
    return options;
}

} // namespace Engine
