/*
 * Lays out the two pictures that preview a block: a coloured frame one cell in size and, when
 * there is a sprite, a translucent icon at the sprite's own size and offset. Both are converted
 * from world units to canvas units.
 */
#include "game/map/BuildIcon.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Picture.h"
#include "engine/gfx/Sprite.h"
#include "game/services/Cells.h"

namespace QEL::inline UI {
namespace {

constexpr float2 kCellSize{Canvas::kUnitsPerWorldUnit};
constexpr Color kGhost{1, 1, 1, 0.7f};

} // namespace

void BuildIcon::SetIcon(const Sprite* sprite, Color color, int2 pos) {
    const float2 centre = float2(Utils::CellToWorld(pos)) * kCellSize;
    frame_.color = color;
    frame_.placement = Pinned(Anchor::kCenter, kCellSize, centre);
    icon_.sprite = sprite;
    // The bounds may be larger than a cell or off its centre, so size and offset are both scaled.
    // Without a sprite the icon's placement is left as it was.
    if (sprite)
        icon_.placement =
            Pinned(Anchor::kCenter, sprite->Bounds().size * kCellSize, centre + sprite->Bounds().Center() * kCellSize);
}

Color BuildIcon::FrameColor() const {
    return frame_.color;
}

void BuildIcon::OnPoolRelese() {
    // An icon waiting in the pool holds no sprite; its colour and placements stay until the next
    // SetIcon.
    icon_.sprite = nullptr;
}

void BuildBuildIcon(SceneObject& object) {
    auto& icon = object.AddChild("icon").Add<Picture>(Placement(), nullptr, kGhost);
    auto& frame =
        object.AddChild("frame").Add<Picture>(Placement(), &LoadSprite("Sprite/Interface.spriteatlasv2#build_frame"));
    // Above every picture, or a tall one would hide the colour of the cells behind it.
    frame.Object().Add<Canvas>(Canvas::Space::World, 1);
    object.Add<BuildIcon>(frame, icon);
}

} // namespace QEL::inline UI
