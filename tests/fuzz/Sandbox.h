// A private copy of the shipped assets, into which a fuzz target writes the file under test.
#pragma once

#include "engine/assets/AssetStore.h"
#include "game/scenes/Game.h"
#include "support/Environment.h"

namespace Testing {

struct Sandbox {
    ScratchFolder folder;
    Engine::AssetStore assets{folder.Path()};

    Sandbox() {
        PrepareEnvironment();
        folder.CopyShippedAssets();
        QEL::RegisterDefinitionClasses(assets);
    }

    void Write(const std::string& key, const std::uint8_t* data, std::size_t size) const {
        folder.Write(key, {reinterpret_cast<const char*>(data), size});
    }
};

} // namespace Testing
