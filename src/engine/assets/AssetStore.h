// Turns keys into loaded assets. A key is a path below the asset folder; a label is one of its top-level folders.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Json.h"
#include "engine/core/Error.h"
#include "engine/core/Service.h"

#include <map>

namespace Engine {

/// Every failure raises an `Error` that names the file.
class AssetStore : public Service<AssetStore> {
public:
    explicit AssetStore(std::string folder);

    /// Makes `name` usable in the "class" field of definitions.
    template <std::derived_from<Definition> T>
    void RegisterClass(const std::string& name) {
        classes_[name] = []() -> std::unique_ptr<Definition> { return std::make_unique<T>(); };
    }

    template <std::derived_from<Asset> T>
    T& Load(const std::string& key) {
        Asset* asset = Cached(key);
        if constexpr (std::derived_from<T, Definition>)
            asset = asset ? asset : &LoadDefinition(key);
        else
            asset = asset ? asset : &Adopt(key, T::Load(key));
        if (auto* typed = dynamic_cast<T*>(asset))
            return *typed;
        throw Error("{}: is not the kind of asset that is needed here", key);
    }

    /// The asset whose key stands in `field`; a failure names the file and the field that refer to it.
    template <std::derived_from<Asset> T>
    T& Resolve(const Json& field) {
        const auto key = field.As<std::string>();
        try {
            return Load<T>(key);
        } catch (const Error& error) {
            field.Fail(error.what());
        }
    }

    /// The definitions of class `T` under a label, in the order of their keys.
    template <std::derived_from<Definition> T>
    std::vector<T*> LoadLabel(const std::string& label) {
        std::vector<T*> found;
        for (const std::string& key : KeysOf(label))
            if (auto* typed = dynamic_cast<T*>(&Load<Definition>(key)))
                found.push_back(typed);
        return found;
    }

    bool Exists(const std::string& key) const;
    /// The file of a key, for libraries that open it themselves. Refuses a key that would leave the asset folder.
    std::string PathOf(const std::string& key) const;
    std::string ReadFile(const std::string& key) const;
    Json ReadJson(const std::string& key) const;

    /// Forgets all definitions, which play changes (a sword's level, say), so that the next game reads them afresh.
    /// Nothing may still point to one.
    void UnloadDefinitions();

private:
    Asset* Cached(const std::string& key) const;
    Asset& Adopt(const std::string& key, std::unique_ptr<Asset> asset);
    Asset& LoadDefinition(const std::string& key);
    std::vector<std::string> KeysOf(const std::string& label) const;

    std::string folder_;
    std::map<std::string, std::unique_ptr<Definition> (*)()> classes_;
    std::map<std::string, std::unique_ptr<Asset>> assets_;
    std::vector<std::unique_ptr<Asset>> rejected_;
};

} // namespace Engine
