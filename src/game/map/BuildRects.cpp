/*
 * Shows where a building could go and carries the confirmation back to it. Show takes a pooled
 * icon for each block at each origin of a rectangle, and collects the origins where the whole
 * footprint fits. OnOk hands that list to the handler given to Show. Hide drops the handler, which
 * is what makes the preview count as closed, and returns the input to its normal state.
 */
#include "game/map/BuildRects.h"

#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/items/IPlayer.h"
#include "game/map/ArchitectureSO.h"
#include "game/map/MyMap.h"
#include "game/map/SpriteAtlasExtras.h"
#include "game/services/Settings.h"
#include "game/shell/InputManager.h"

namespace QEL::inline Architecture {

void BuildRects::ShowGrid() {
    parts_.grid.tiling = Settings::mapSize;
    // Centres the grid on the cells: a map 10 wide gives x = 4.5, midway between cells 0 and 9.
    // The depth is kept.
    parts_.grid.Object().localPosition = {(float2(Settings::mapSize) - 1.0f) / 2.0f,
                                          parts_.grid.Object().localPosition.z};
    parts_.grid.SetEnabled(true);
    parts_.hint.SetActive(true);
}

void BuildRects::Show(ArchitectureSO& so, int2 min, int2 max, BuildHandle handle) {
    // Drops the previous origins along with their icons, or OnOk would build those as well.
    ClearBuildIcon();
    buildHandle_ = std::move(handle);
    so_ = &so;
    DrawGrid();
    for (int x = min.x; x <= max.x; ++x)
        for (int y = min.y; y <= max.y; ++y)
            DrawBuildIconUI({x, y});
}

void BuildRects::Hide() {
    ClearBuildIcon();
    ClearLine();
    buildHandle_ = nullptr;
    parts_.grid.SetEnabled(false);
    parts_.hint.SetActive(false);
    parts_.button.SetActive(false);
    InputManager& input = *InputManager::Instance();
    input.TransformState(input.normalState);
}

void BuildRects::OnOk() {
    if (!buildHandle_)
        return;
    buildHandle_(placePos_);
    if (!so_->IsInStock())
        Hide();
}

void BuildRects::DrawLine(std::vector<float3> corners) {
    parts_.line.positions = std::move(corners);
}

void BuildRects::DrawGrid() {
    parts_.button.SetActive(true);
    Object().SetPosition({float2(Utils::CellToWorld(Locate<IPlayer>()->CurrentCell())), -9});
}

void BuildRects::DrawBuildIconUI(int2 origin) {
    bool allFit = true;
    for (const BuildAreaBlock& block : so_->buildShowConfig) {
        // Tested outside the `&&`, so that each block gets its own colour even after another has
        // failed.
        const bool fits = MyMap::Instance()->CanPlaceInPos(*so_, origin, block.pos);
        allFit = allFit && fits;
        BuildIcon* icon =
            rects_.emplace_back(PoolManager::Instance()->Get<BuildIcon>(BuildIcon::kPoolKey, parts_.iconParent));
        const Sprite* sprite = SpriteAtlasExtras::GetSpriteRef(MapData::Atlas(), block.sprite);
        icon->Object().SetSiblingIndex(0); // rows come bottom first, and the lower picture belongs in front
        icon->SetIcon(sprite, fits ? placeColor : notplaceColor, origin + block.pos);
    }
    // A footprint without blocks would leave `allFit` true, hence the second test.
    if (allFit && !so_->buildShowConfig.empty())
        placePos_.push_back(origin);
}

void BuildRects::ClearBuildIcon() {
    placePos_.clear();
    // The list is emptied before the icons are released, so it holds none that is already back in
    // the pool.
    for (const BuildIcon* icon : std::exchange(rects_, {}))
        PoolManager::Instance()->Release(BuildIcon::kPoolKey, &icon->Object());
}

} // namespace QEL::inline Architecture
