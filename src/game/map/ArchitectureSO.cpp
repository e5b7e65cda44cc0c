/*
 * Turns a building's footprint into map tiles and drives its placement with the mouse. Use
 * remembers the slot and hooks the mouse callbacks into the build state. Releasing the button only
 * shows a preview in BuildRects; OnBuildHandle runs when that preview is confirmed, and places the
 * buildings and takes them from the slot.
 */
#include "game/map/ArchitectureSO.h"

#include "game/items/Records.h"
#include "game/items/Slot.h"
#include "game/map/BuildRects.h"
#include "game/map/LogicClasses.h"
#include "game/map/MyMap.h"
#include "game/map/TileSprites.h"
#include "game/shell/InputManager.h"

namespace QEL::inline Definitions {

void BuildAreaBlock::Read(const Json& json) {
    constexpr int kMaxReach = 64;

    if (json.Has("sprite"))
        sprite = ReadTileName(json["sprite"]);
    json.Read("pos", pos);
    // Both coordinates must lie from -64 to 64: (64, -64) passes, (65, 0) fails.
    if (glm::clamp(pos, -kMaxReach, kMaxReach) != pos)
        json["pos"].Fail("is too far from the origin");
    json.Read("render", render);
    json.Read("areaType", areaType, kAreaTypeNames);
    json.Read("logic", logic);
}

void ArchitectureSO::Read(const Json& json) {
    constexpr std::string_view kLayerNames[] = {"Base", "Floor", "Obstacle", "WallTop", "Object"};

    ItemSO::Read(json);
    json.Read("hp", hp);
    json.Read("go", go);
    // The position in kLayerNames is added to Base, so the names must keep the order of the enum:
    // "Obstacle", at index 2, gives Base + 2.
    if (json.Has("layer"))
        layer_ = MapLayerEnum(int(MapLayerEnum::Base) + json["layer"].AsEnum<int>(kLayerNames));
    ReadRecords(json, "buildShowConfig", buildShowConfig);
}

BuildAreaBlock ArchitectureSO::GetBuildAreaBlock(int2 offset) const {
    const auto found = std::ranges::find(buildShowConfig, offset, &BuildAreaBlock::pos);
    return found == buildShowConfig.end() ? BuildAreaBlock() : *found;
}

std::vector<std::unique_ptr<MyTiled>> ArchitectureSO::CreateBuildTiled(int2 pos) {
    std::vector<std::unique_ptr<MyTiled>> tiles;
    for (const BuildAreaBlock& block : buildShowConfig) {
        MyTiled& tile = *tiles.emplace_back(std::make_unique<MyTiled>(pos + block.pos, block.sprite, layer_));
        // Blocks off the origin point back to it: for a building at (5, 3), the block at (1, 0)
        // becomes tile (6, 3) with link (5, 3).
        if (block.pos != int2(0))
            tile.link = pos;
        tile.render = block.render;
        tile.areaType = block.areaType;
        tile.logic = LogicClasses::Create(block.logic, *this);
        // Set before the map starts the logic, so that OnStart can already read its cell.
        if (tile.logic)
            tile.logic->pos = tile.pos;
    }
    return tiles;
}

bool ArchitectureSO::CanPlaceChild(int2 pos) const {
    return !MapData::IsWater(pos);
}

void ArchitectureSO::Use(Slot& from) {
    slot = from;
    InputManager& input = *InputManager::Instance();
    // A second use during build mode leaves it, whichever building opened it.
    if (input.CurrentState() == &input.buildState)
        return BuildRects::Instance()->Hide();

    // Forgets the last previewed cell, so the first release shows a larger building even where it
    // was shown before.
    dragPos_.reset();
    input.buildState.mouseDownCallback = [this](float3 pos) { OnMouseDownCallback(pos); };
    input.buildState.mouseDragCallback = [this](float3 pos) { OnMouseDragCallback(pos); };
    input.buildState.mouseUpCallback = [this](float3 pos) { OnMouseUpCallback(pos); };
    input.TransformState(input.buildState);
}

bool ArchitectureSO::IsInStock() const {
    return slot && slot->CheckItem(this) && slot->CanUseItem();
}

void ArchitectureSO::OnBuildHandle(std::span<const int2> placePos) {
    // Stock is checked again for each cell, since every building placed uses some up. A cell that
    // Place refuses costs nothing.
    for (const int2 cell : placePos)
        if (IsInStock() && MyMap::Instance()->Place(*this, cell, true))
            slot->RemoveItem();
}

void ArchitectureSO::OnMouseDownCallback(float3 pos) {
    mouseDownWPos_ = pos;
}

void ArchitectureSO::OnMouseDragCallback(float3 pos) {
    // Sorted per axis, so the direction of the drag does not matter: (4, 1) to (2, 3) gives the
    // corners (2, 1) and (4, 3).
    const float2 min = glm::min(mouseDownWPos_, float2(pos));
    const float2 max = glm::max(mouseDownWPos_, float2(pos));
    BuildRects::Instance()->DrawLine({{min, 0}, {max.x, min.y, 0}, {max, 0}, {min.x, max.y, 0}});
}

void ArchitectureSO::OnMouseUpCallback(float3 pos) {
    BuildRects& preview = *BuildRects::Instance();
    preview.ClearLine();
    const auto build = [this](std::span<const int2> cells) { OnBuildHandle(cells); };
    const int2 cell = Utils::WorldToCell(pos);
    // A one-block building fills the dragged rectangle: from cell (2, 5) to (4, 3) that is 3 by 3,
    // or 9 origins. A larger one ignores where the press began and is previewed at the release
    // cell, unless it was last shown there.
    if (buildShowConfig.size() == 1) {
        const int2 pressed = Utils::WorldToCell(mouseDownWPos_);
        preview.Show(*this, glm::min(pressed, cell), glm::max(pressed, cell), build);
    } else if (dragPos_ != cell) {
        dragPos_ = cell;
        preview.Show(*this, cell, build);
    }
}

} // namespace QEL::inline Definitions
