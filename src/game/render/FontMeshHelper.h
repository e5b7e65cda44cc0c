// The drawing side of damage numbers: the mesh of nine quads, and the tables that give each quad its glyph.
#pragma once

#include "engine/gfx/Mesh.h"
#include "game/combat/DigitPacker.h"
#include "game/render/DigitFont.h"

namespace FontMeshHelper {

/// World units to a font pixel.
constexpr float TextScale = 0.02f;
constexpr int TextLength = RENDER_CHAR_LENGTH;

/// The blank's corners, and the one point of the texture that it shows.
constexpr Engine::Rect SpaceVet{{0, -6}, {2, 1}};
constexpr Engine::Rect SpaceUv{{0.98f, 1}, {0, 0}};

/// Four corners to a glyph (top left, top right, bottom left, bottom right): style by style, then the blank.
struct GlyphTables {
    std::vector<Engine::float2> vertices, uvs;
};

GlyphTables CreateGlyphTables(const QEL::DigitFont& font);

/// Nine spaces: empty quads, each at the place where a digit begins.
Engine::MeshData CreateMesh(const QEL::DigitFont& font);
/// Lays out `text`, filled up with spaces. One of more than nine characters is an error.
void SetTextUVVet(std::string text, const QEL::DigitFont& font, Engine::MeshData& mesh);
void SetTriangles(int quad, std::span<int> triangles);

} // namespace FontMeshHelper
