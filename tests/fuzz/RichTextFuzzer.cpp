// Any bytes can be parsed and set as rich text.
#include "engine/canvas/TextLayout.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/SpriteAtlas.h"
#include "fuzz/Sandbox.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Testing::Sandbox sandbox;
    const TextStyle style{.icons = &sandbox.assets.Load<SpriteAtlas>("Sprite/StatIcons.spriteatlasv2")};
    LayOutText({reinterpret_cast<const char*>(data), size}, style, float(size % 7 * 20), Font::Default());
    return 0;
}
