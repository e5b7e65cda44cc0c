/*
 * Maps keys to files below one folder and keeps what is loaded in a map by key, so that a later
 * load returns the same object. A definition is created from the class named in its JSON and is
 * stored before it is read, which lets definitions refer to one another in circles. One that fails
 * to read leaves the map but stays alive until the definitions are unloaded or the store ends.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Engine {

// The key "swords/iron.asset" gives "iron".
std::string Asset::Name() const {
    return fs::path(key_).stem();
}

AssetStore::AssetStore(std::string folder) : folder_(std::move(folder)) {
    if (std::error_code ignored; !fs::is_directory(folder_, ignored))
        throw Error("{}: the asset folder does not exist", folder_);
}

// An error while looking counts as absent, but a key that would leave the folder still raises an
// `Error` from `PathOf`.
bool AssetStore::Exists(const std::string& key) const {
    std::error_code ignored;
    return fs::is_regular_file(PathOf(key), ignored);
}

std::string AssetStore::PathOf(const std::string& key) const {
    const fs::path path(key);
    // A path is walked by its parts, so "a/../b" is refused while "a..b" passes. An absolute key
    // would replace the folder when joined to it, and a NUL would cut the name short in the system
    // call.
    if (path.is_absolute() || std::ranges::count(path, "..") > 0 || key.find('\0') != key.npos)
        throw Error("{}: an asset key cannot leave the asset folder", key);
    return folder_ / path;
}

std::string AssetStore::ReadFile(const std::string& key) const {
    if (!Exists(key))
        throw Error("{}: no such asset in {}", key, folder_);
    const std::ifstream file(PathOf(key), std::ios::binary);
    if (!file)
        throw Error("{}: cannot be read", key);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Json AssetStore::ReadJson(const std::string& key) const {
    return Json::Parse(ReadFile(key), key);
}

void AssetStore::UnloadDefinitions() {
    // Entries that are not definitions fail the cast and stay loaded.
    std::erase_if(assets_, [](const auto& entry) { return dynamic_cast<Definition*>(entry.second.get()); });
    rejected_.clear();
}

Asset* AssetStore::Cached(const std::string& key) const {
    const auto found = assets_.find(key);
    return found == assets_.end() ? nullptr : found->second.get();
}

Asset& AssetStore::Adopt(const std::string& key, std::unique_ptr<Asset> asset) {
    // The key is set here, so a definition's `Read` can already ask for it, while a static `Load`
    // runs before the asset has one.
    asset->key_ = key;
    return *(assets_[key] = std::move(asset));
}

Asset& AssetStore::LoadDefinition(const std::string& key) {
    const Json json = ReadJson(key);
    const auto name = json["class"].As<std::string>();
    const auto make = classes_.find(name);
    if (make == classes_.end())
        json["class"].Fail(fmt::format("there is no class \"{}\"", name));

    // Stored before it is read, which is what ends a circle of references.
    auto& definition = static_cast<Definition&>(Adopt(key, make->second()));
    try {
        definition.Read(json);
    } catch (const Error&) {
        // Others in its circle may point to it already, so it is hidden rather than freed.
        rejected_.push_back(std::move(assets_.extract(key).mapped()));
        // The key is no longer in the map, so a later load of it reads the file again.
        throw;
    }
    return definition;
}

std::vector<std::string> AssetStore::KeysOf(const std::string& label) const {
    std::error_code failure;
    const fs::recursive_directory_iterator files(PathOf(label), failure);
    if (failure)
        throw Error("{}: no such label in {}", label, folder_);
    std::vector<std::string> keys;
    // With the folder "assets", the file "assets/swords/iron.asset" becomes the key
    // "swords/iron.asset".
    for (const fs::directory_entry& file : files)
        if (file.path().extension() == ".asset")
            keys.push_back(file.path().lexically_relative(folder_));
    // Directories are listed in no particular order; sorting makes the result the same on every
    // machine.
    std::ranges::sort(keys);
    return keys;
}

} // namespace Engine
