/*
 * Shows a bubble with the text of the touched cell's obstacle, driven by two events: a touch opens
 * the panel, a cancel closes it. The tile's logic supplies the text, and an empty text hides the
 * bubble. The text has to be set before the bubble is placed, because its measured size decides
 * the bubble's size and position.
 */
#include "game/features/farming/MapInfoUI.h"

#include "engine/gfx/Camera.h"
#include "game/map/MyMap.h"
#include "game/services/EventHandler.h"
#include "game/ui/Window.h"

namespace QEL::inline UI {

namespace {

constexpr float kPadding = 6, kWidestText = 200;
/// Keeps the bubble clear of the finger; in cells.
constexpr float3 kLift{0, 1, 0};

} // namespace

void MapInfoUI::OnMapInfoTouch(int2 cell) {
    Open();
    const MyTiled* tile = MyMap::Instance()->GetTiled(MapLayerEnum::Obstacle, cell);
    text->SetText(tile && tile->logic ? tile->logic->GetTileInfo() : "");
    bubble->Object().SetActive(!text->Text().empty());
    PlaceBubble(cell);
}

void MapInfoUI::OnStart() {
    Listen(EventHandler::OnMapInfoTouchEvent, [this](int2 cell) { OnMapInfoTouch(cell); });
    Listen(EventHandler::OnMapInfoCanceledEvent, [this] { OnMapInfoCanceled(); });
}

void MapInfoUI::PlaceBubble(int2 cell) {
    const Element& screen = *Object().Get<Element>();
    // The padding is added on both sides to match the `Fill(kPadding)` of the label inside.
    const float2 size = glm::ceil(text->Measure(kWidestText)) + 2 * kPadding;
    const float2 foot = screen.ToLocal(Camera::Main()->WorldToScreen(Utils::CellToWorld(cell) + kLift));
    // Centres the bubble on the foot, then keeps it on the screen. A bubble 100 wide with its foot
    // at x = 20 would start at -30, and is moved to 0.
    const float2 corner = glm::clamp(foot - float2(size.x / 2, 0), float2(0), screen.Area().size - size);
    bubble->placement = Pinned(Anchor::kBottomLeft, size, corner);
}

MapInfoUI& BuildMapInfoPanel(SceneObject& parent) {
    auto& panel = AddPanel<MapInfoUI>(parent, "map_info");
    panel.bubble = &AddPicture(panel.Object(), Fill(), "tooltip");
    panel.text = &AddLabel(panel.bubble->Object(), Fill(kPadding));
    return panel;
}

} // namespace QEL::inline UI
