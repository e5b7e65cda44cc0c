// Any file either loads as a map, buildings and all, or is refused with an `Error`.
#include "fuzz/Sandbox.h"
#include "game/features/skills/BufferManager.h"
#include "game/features/storage/BoxUI.h"
#include "game/map/DynamicLogicManager.h"
#include "game/map/MyMap.h"
#include "game/scenes/Fixtures.h"
#include "game/shell/GameManager.h"
#include "game/ui/UIManager.h"
#include "support/Frames.h"

using namespace QEL;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Testing::Sandbox sandbox;
    sandbox.Write("fuzzed.tmj", data, size);

    const Stage stage;
    // What the buildings lean on when they start, and when a later tile takes their cell.
    Testing::Spawn<GameManager>();
    Testing::Spawn<BufferManager>();
    Testing::Spawn<DynamicLogicManager>();
    Stage::Get().Kept().Instantiate("UI", [](SceneObject& ui) {
        ui.Add<UIManager>();
        BuildBoxPanel(ui);
    });
    Testing::Spawn<MyMap>().objectTemplates = BuildingLights();
    RegisterLogicClasses();
    Testing::ErrorOf([] { MapData::Init("fuzzed.tmj"); });
    return 0;
}
