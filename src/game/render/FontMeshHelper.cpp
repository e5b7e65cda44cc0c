/*
 * Builds the geometry for damage numbers. `CreateGlyphTables` lists the corners of every glyph at
 * the origin, and `CreateMesh` lays out a row of blank quads with their triangles. Both put
 * corners in the same order through `AddCorners`.
 */
#include "game/render/FontMeshHelper.h"

#include "engine/core/Error.h"

namespace FontMeshHelper {
namespace {

using namespace QEL;

void AddCorners(std::vector<float2>& corners, Rect rect, float scale = 1) {
    for (const float2 corner : {float2(0, 1), float2(1, 1), float2(0, 0), float2(1, 0)})
        corners.push_back((rect.min + rect.size * corner) * scale);
}

void AddGlyph(GlyphTables& tables, const CharacterInfo& glyph, float x = 0) {
    // The shift is in font pixels like the bounds, so it is added before scaling. Texture
    // coordinates are not scaled.
    AddCorners(tables.vertices, {glyph.bounds.min + float2(x, 0), glyph.bounds.size}, TextScale);
    AddCorners(tables.uvs, glyph.uv);
}

} // namespace

GlyphTables CreateGlyphTables(const DigitFont& font) {
    GlyphTables tables;
    for (const std::string_view style : DigitFont::Chars)
        for (const char character : style)
            AddGlyph(tables, font.GetCharacterInfo(character));
    // Already in world units, so no `TextScale`. After forty glyphs of four corners, the blank
    // begins at corner 160.
    AddCorners(tables.vertices, SpaceVet);
    AddCorners(tables.uvs, SpaceUv);
    return tables;
}

MeshData CreateMesh(const DigitFont& font) {
    MeshData mesh;
    SetTextUVVet("", font, mesh);
    mesh.triangles.resize(std::size_t(TextLength) * kIndicesPerQuad);
    for (int quad = 0; quad < TextLength; ++quad)
        SetTriangles(quad, mesh.triangles);
    return mesh;
}

void SetTextUVVet(std::string text, const DigitFont& font, MeshData& mesh) {
    // Checked before the resize, which would otherwise cut a long text short without notice.
    if (text.size() > TextLength)
        throw Error("\"{}\" is longer than {} characters", text, TextLength);
    text.resize(TextLength, ' ');

    GlyphTables quads;
    float x = 0;
    for (const char character : text) {
        const CharacterInfo glyph = font.GetCharacterInfo(character);
        AddGlyph(quads, glyph, x);
        x += glyph.advance;
    }
    // The triangles are left alone: they depend on the number of quads, which is the same for
    // every text.
    mesh.uvs = quads.uvs;
    mesh.vertices.clear();
    for (const float2 corner : quads.vertices)
        mesh.vertices.emplace_back(corner, 0);
}

// The span must reach to the end of this quad's indices. With four corners each, quad 2 refers to
// corners 8 to 11.
void SetTriangles(int quad, std::span<int> triangles) {
    for (int i = 0; i < kIndicesPerQuad; ++i)
        triangles[quad * kIndicesPerQuad + i] = quad * kCornerCount + kQuadIndices[i];
}

} // namespace FontMeshHelper
