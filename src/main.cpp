/*
 * Reads the options, installs the game in an app and runs it, turning an exception into a logged
 * line and status 1.
 */
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "game/scenes/Game.h"

int main(int argc, char** argv) {
    try {
        auto parsed = Engine::ParseOptions(argc, argv);
        auto* options = std::get_if<Engine::Options>(&parsed);
        // Without options the result holds the exit status instead.
        if (!options)
            return std::get<int>(parsed);
        options->title = "暮野 Duskfield";
        options->icon = "Sprite/WindowIcon.png";

        Engine::App app(*options);
        QEL::InstallGame();
        app.Run();
        return 0;
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
        return 1;
    }
}
