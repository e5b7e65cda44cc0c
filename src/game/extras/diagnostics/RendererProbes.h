// Aids for work on the damage-number font and on frame animations.
#pragma once

#include "engine/gfx/Mesh.h"
#include "game/extras/grids/MyGrid.h"
#include "game/render/DigitFont.h"
#include "game/render/FrameAnimationRenderer.h"
#include "game/shell/GameManager.h"

namespace QEL::inline Renderer {

/// Both operations look at the glyph '5'.
class FontData : public Component {
public:
    explicit FontData(const DigitFont& font) : font_(font) {}

    MeshData meshFilter;

    /// Builds its mesh.
    void Test();
    /// Logs its corners.
    void Test2() const;

private:
    MeshData SampleMesh() const;

    const DigitFont& font_;
};

class TestFrame : public Component {
public:
    static constexpr const auto& clips = GameManager::clips;

    Handle<FrameAnimationRenderer> frameRenderer;
    std::optional<MyGrid<FrameAnimationRenderer::MyAnimTile>> grid;
    int speed = 1;

    void Add() {}

private:
    void OnStart() override { Log::Info("初始化完成"); }
};

} // namespace QEL::inline Renderer
