/*
 * Sets up the process for tests and gives them paths, scratch folders and a record of the log.
 * Scratch folders and log captures clean up or stop with the object that owns them.
 */
#include "support/Environment.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace Testing {

void PrepareEnvironment() {
    // SDL reads these when its subsystems start, so this has to run earlier. The final 1 replaces
    // a value that is already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Log::SetConsole(std::getenv("DUSKFIELD_TEST_LOG") != nullptr);
}

fs::path SourceDir() {
    return fs::absolute(DUSKFIELD_SOURCE_DIR);
}

fs::path ShippedAssets() {
    return SourceDir() / "assets";
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "duskfield-XXXXXX";
    // mkdtemp writes the real name over the six X characters, so pattern holds the path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw Engine::Error("cannot make {}", pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void ScratchFolder::Write(const std::string& name, std::string_view text) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << text;
}

void ScratchFolder::CopyShippedAssets() const {
    fs::copy(ShippedAssets(), path_, fs::copy_options::recursive);
}

LogCapture::LogCapture()
    : subscription_(Engine::Log::written.Subscribe([this](std::string_view line) { lines_.emplace_back(line); })) {}

// Counts lines, not occurrences: a line that has the fragment twice counts once.
int LogCapture::Count(std::string_view fragment) const {
    return int(
        std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(fragment) != line.npos; }));
}

} // namespace Testing
