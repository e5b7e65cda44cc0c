#include "game/scenes/Game.h"

#include "engine/assets/AssetStore.h"
#include "game/features/login/LoginScreen.h"
#include "game/scenes/MainScene.h"
#include "game/services/SceneName.h"

namespace QEL {

void InstallGame() {
    RegisterDefinitionClasses(AssetStore::Get());

    Stage& stage = Stage::Get();
    stage.RegisterScene("Login", [](SceneObject& scene) {
        // Coming back here ends the game that was running, so that the next one starts clean.
        Stage::Get().DestroyKept();
        AssetStore::Get().UnloadDefinitions();
        BuildLoginScene(scene);
    });
    stage.RegisterScene(ToString(SceneName::Main), BuildMainScene);
    // Both ends of the portals lie on the one island, which is kept: their scenes only say where the player is.
    for (const SceneName name : {SceneName::Map0, SceneName::Pasture})
        stage.RegisterScene(ToString(name), [](SceneObject&) {});
    stage.LoadScene("Login");
}

} // namespace QEL
