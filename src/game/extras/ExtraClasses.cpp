/*
 * Ties the class names to the C++ types that the asset store creates for them.
 */
#include "game/extras/ExtraClasses.h"

#include "game/extras/grids/GridPropertiesSO.h"
#include "game/extras/grids/TileSO.h"
#include "game/extras/story/DialogueSO.h"
#include "game/extras/story/SignDataSO.h"

namespace QEL::inline Definitions {

void RegisterExtraClasses(AssetStore& store) {
    store.RegisterClass<SignDataSO>("SignDataSO");
    store.RegisterClass<DialogueSO>("DialogueSO");
    store.RegisterClass<GridPropertiesSO>("GridPropertiesSO");
    store.RegisterClass<TileSO>("TileSO");
    // The animated tile needs a name of its own, although it extends TileSO.
    store.RegisterClass<AnimatedTileSO>("AnimatedTileSO");
}

} // namespace QEL::inline Definitions
