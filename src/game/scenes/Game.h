// The game's one entry point for the engine.
#pragma once

namespace Engine {
class AssetStore;
}

namespace QEL {

void RegisterDefinitionClasses(Engine::AssetStore& store);
/// For each map anew.
void RegisterLogicClasses();

/// Makes the game's classes and scenes known to the running application, and loads the login scene.
void InstallGame();

} // namespace QEL
