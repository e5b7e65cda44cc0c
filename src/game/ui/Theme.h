// The interface's colours, measures and pictures.
#pragma once

#include "engine/gfx/SpriteAtlas.h"
#include "game/services/LoadRes.h"

namespace QEL::inline UI::Theme {

constexpr Color kText = Color::Hex(0xfffaf0), kHeading = Color::Hex(0xfde276), kTan = Color::Hex(0xe6c083),
                kMuted = Color::Hex(0xa6a8bd), kGood = Color::Hex(0x7fbf55), kBad = Color::Hex(0xe8663f);
constexpr Color kHealth = Color::Hex(0xd8434f), kMana = Color::Hex(0x3a8bbd), kFire = Color::Hex(0xf7a943);
constexpr Color kTabSelected = Color::Hex(0xb5763f), kTabUnselected = Color::Hex(0x554c70);
/// Laid over the game behind something that must be answered.
constexpr Color kShade = Color::Hex(0x1b1626, 0.65f);

constexpr float kLine = 14, kButtonHeight = 24;
constexpr float kSlot = 28, kSlotGap = 2, kSlotPitch = kSlot + kSlotGap;

/// The drag icon's canvas lies above the panels' canvases, which have small orders.
constexpr int kDragOrder = 100;

/// A sprite of the interface atlas.
inline const Sprite& Art(std::string_view name) {
    return LoadRes::Load<SpriteAtlas>("Sprite/Interface.spriteatlasv2").Get(name);
}

inline const Sprite& SlotFrame(bool selected) {
    return Art(selected ? "slot_selected" : "slot");
}

} // namespace QEL::inline UI::Theme
