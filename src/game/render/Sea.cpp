/*
 * Covers the camera's view with the water sprite, cell by cell, leaving out those that
 * MapData::CheckPos accepts. The range is rounded outwards, so cells cut by the edge of the view
 * are filled too.
 */
#include "game/render/Sea.h"

#include "engine/gfx/Camera.h"
#include "game/map/MapData.h"

namespace QEL::inline Renderer {

void Sea::Draw(QuadBatch& batch) {
    const Rect view = Camera::Main()->View();
    const int2 first = glm::floor(view.min / Utils::kCellSize), last = glm::ceil(view.Max() / Utils::kCellSize);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (!MapData::CheckPos({x, y}))
                batch.AddSprite(water_, {.origin = Utils::CellToWorld({x, y})});
}

} // namespace QEL::inline Renderer
