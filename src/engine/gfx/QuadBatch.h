// Collects textured quads in drawing order. It only records, so filling one needs no GL.
#pragma once

#include "engine/gfx/Sprite.h"

namespace Engine {

/// Coordinates are those of the pass: world units, or pixels in the screen pass.
class QuadBatch {
public:
    /// What applies to a quad in the sprite pass; the other passes ignore it.
    struct Style {
        /// Whatever is nearer in the world hides the quad.
        float depth = 0;
        /// Darkened by night. The faint pixels of a lit sprite are its shadow, and lie on the ground.
        bool lit = false;
        /// 1 turns the sprite into a white silhouette.
        float flash = 0;
    };

    struct Vertex {
        float2 position;
        /// Pixels of the texture.
        float2 uv;
        Color color;
        float depth, lit, flash;
    };

    /// Consecutive quads that one draw call can take.
    struct Run {
        const Texture* texture;
        int firstQuad, quadCount;
    };

    /// For the quads that follow. Every drawable starts with an unlit style at its own depth.
    Style style;

    /// `rect` moved by `transform`, showing the pixels `source` of the texture.
    void Add(const Texture& texture, Rect source, Rect rect, Color color = {}, const Affine& transform = {});
    /// The sprite at its size in world units, with its pivot at the origin of `transform`.
    void AddSprite(const Sprite& sprite, const Affine& transform);
    void AddFill(Rect rect, Color color, const Affine& transform = {});
    void AddLine(float2 from, float2 to, float width, Color color);

    /// Four to a quad: lower left, lower right, upper left, upper right.
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<Run>& Runs() const { return runs_; }
    /// Forgets the quads; the style stays.
    void Clear();

private:
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

} // namespace Engine
