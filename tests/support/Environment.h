// What every test and benchmark needs of the machine: paths, scratch files and the log.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Event.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// No display, no sound device and a silent log (set DUSKFIELD_TEST_LOG to see it).
void PrepareEnvironment();

std::filesystem::path SourceDir();
std::filesystem::path ShippedAssets();

/// A temporary folder that is removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, std::string_view text) const;
    void CopyShippedAssets() const;

private:
    std::filesystem::path path_;
};

/// Collects the lines logged while it lives.
class LogCapture {
public:
    LogCapture();
    int Count(std::string_view fragment) const;

private:
    std::vector<std::string> lines_;
    Engine::Subscription subscription_;
};

/// The message of the error that `action` raises; empty when it raises none.
template <class Action>
std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const Engine::Error& error) {
        return error.what();
    }
    return {};
}

} // namespace Testing
