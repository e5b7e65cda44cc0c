// Any file either loads as a definition that can be shown, or is refused with an `Error`.
#include "fuzz/Sandbox.h"
#include "game/items/ItemBaseSO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Testing::Sandbox sandbox;
    sandbox.Write("fuzzed.asset", data, size);

    Testing::ErrorOf([] {
        if (const auto* item = dynamic_cast<QEL::ItemBaseSO*>(&sandbox.assets.Load<Engine::Definition>("fuzzed.asset")))
            static_cast<void>(item->GetTitle() + item->GetDesc());
    });
    sandbox.assets.UnloadDefinitions();
    return 0;
}
