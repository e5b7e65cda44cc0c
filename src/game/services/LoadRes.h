// The game's front to the asset store. Assets are small local files, so even the loads with a callback have finished
// by the time they return. A load that fails raises an error that names the file.
#pragma once

#include "engine/assets/AssetStore.h"
#include "game/services/Prelude.h"

#include <algorithm>

namespace QEL::inline Other::LoadRes {

template <class T>
T& Load(const std::string& key) {
    return AssetStore::Get().Load<T>(key);
}

/// The asset whose key stands in a field of a definition.
template <class T>
T* Resolve(const Json& field) {
    return &AssetStore::Get().Resolve<T>(field);
}

template <class T>
T& SyncLoad(const std::string& key) {
    return Load<T>(key);
}

template <class T, std::invocable<T&> Callback>
void SyncLoad(const std::string& key, Callback callback) {
    callback(Load<T>(key));
}

/// An asset that several of the keys name is handed over once.
template <class T, std::invocable<const std::vector<T*>&> Callback>
void SyncLoads(const std::vector<std::string>& keys, Callback callback) {
    std::vector<T*> assets;
    for (const std::string& key : keys)
        if (T* asset = &Load<T>(key); std::ranges::count(assets, asset) == 0)
            assets.push_back(asset);
    callback(assets);
}

} // namespace QEL::inline Other::LoadRes
