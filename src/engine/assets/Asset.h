// What the asset store holds. An asset is loaded once and lives as long as the store, so a plain pointer to it is safe.
#pragma once

#include <string>

namespace Engine {

class Json;

/// A class of asset that is not a `Definition` supplies `static std::unique_ptr<T> Load(const std::string& key)`.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Key() const { return key_; }
    /// The file's name without folder and extension.
    std::string Name() const;

private:
    friend class AssetStore;
    std::string key_;
};

/// A JSON file of game data whose field "class" names the C++ class that reads it.
class Definition : public Asset {
public:
    /// Definitions may refer to one another in circles, so one that is referred to may not have been read yet.
    virtual void Read(const Json& json) = 0;
};

} // namespace Engine
