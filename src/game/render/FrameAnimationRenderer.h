// The two renderers of frame-animated entities: one for what the lights fall on, and one for what shines by itself.
#pragma once

#include "game/combat/Components.h"
#include "game/render/AnimDataHelper.h"
#include "game/render/DmiiRenderer.h"

namespace QEL::inline Renderer {

/// Enemies, animals and magic devices.
class FrameAnimationRenderer : public DmiiRenderer {
public:
    struct MyAnimTile {
        AnimationRenderData data;
        int index = 0;
    };

    static constexpr const char* kAtlasKey = "Sprite/Animation_Atlas.spriteatlasv2";

    /// The tables of whichever of the two renderers initialised last.
    static inline AnimData animData;

    FrameAnimationRenderer() : DmiiRenderer("FrameAnimationRenderer", "Shaders/AnimationLit.glsl", DrawPass::Lit) {}

    static float4 GetUv(int index) { return animData.uvs.at(index); }
    /// 0 for an unknown clip.
    static int GetAnimInfoIndex(std::string_view clipName);
    static int CalculateAnimInfoStride(std::span<const AnimInfo> infos);

    void UpdateBuffer() final;

protected:
    using DmiiRenderer::DmiiRenderer;

    void LoadAtlas(const std::string& key, std::string_view spriteName);

    /// Goes to the GPU as it is.
    struct Pose {
        /// The seconds for which the clip has been playing.
        float clipTime = 0;
        /// How far above its place on the ground the entity is drawn.
        float lift = 0;
    };

    std::vector<AnimationRenderData> animTileArray_;
    /// One for each of those.
    std::vector<Pose> poses_;

private:
    void InitRes() override { LoadAtlas(kAtlasKey, "Bat_walk_01"); }
    void InitBuffer() override;
    void InitMesh() override { SetAtlasQuad(*sprite_); }
    virtual void Collect(const AnimBufferManager& gateway);

    const Sprite* sprite_ = nullptr;
    GpuBuffer animInfoBuffer_, animTileBuffer_, uvwhBuffer_, poseBuffer_;
};

/// Bullets and explosions.
class FrameAnimationUnlitRenderer : public FrameAnimationRenderer {
public:
    static constexpr const char* kAtlasKey = "Sprite/BulletAtlas.spriteatlasv2";

    FrameAnimationUnlitRenderer()
        : FrameAnimationRenderer("FrameAnimationUnlitRenderer", "Shaders/AnimationUnlit.glsl", DrawPass::Unlit) {}

private:
    void InitRes() override { LoadAtlas(kAtlasKey, "Arrow_walk_01"); }
    void Collect(const AnimBufferManager& gateway) override;
};

} // namespace QEL::inline Renderer
