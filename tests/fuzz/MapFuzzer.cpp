// Any file either loads as a map, buildings and all, or is refused with an `Error`.
#include "fuzz/Sandbox.h"
#include "game/map/DynamicLogicManager.h"
#include "game/map/MyMap.h"
#include "game/scenes/Fixtures.h"
#include "support/Frames.h"

using namespace QEL;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Testing::Sandbox sandbox;
    sandbox.Write("fuzzed.tmj", data, size);

    const Stage stage;
    Testing::Spawn<DynamicLogicManager>();
    Testing::Spawn<MyMap>().objectTemplates = {{"HouseLight", BuildHouseLight}, {"LampLight", BuildLampLight}};
    Testing::ErrorOf([] { MapData::Init("fuzzed.tmj"); });
    return 0;
}
