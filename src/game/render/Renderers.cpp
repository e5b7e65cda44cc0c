#include "game/render/Renderers.h"

#include "game/render/DamageRenderer.h"
#include "game/render/FrameAnimationRenderer.h"
#include "game/render/ItemRenderer.h"
#include "game/render/MapRenderer.h"
#include "game/render/Sea.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Renderer {

void BuildRenderers(SceneObject& object) {
    // They draw in this order, and the ground has to be there before shadows fall on it.
    object.Add<Sea>(LoadRes::Load<SpriteAtlas>(MapData::kAtlasKey).Get("water"));
    object.Add<MapRenderer>();
    object.Add<FrameAnimationRenderer>();
    object.Add<ItemRenderer>();
    object.Add<FrameAnimationUnlitRenderer>();
    object.Add<DamageRenderer>(DigitFont(LoadRes::Load<SpriteAtlas>("Sprite/Digits.spriteatlasv2")));
}

} // namespace QEL::inline Renderer
