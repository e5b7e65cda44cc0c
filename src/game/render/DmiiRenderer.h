// Base of the five renderers, each of which draws everything of its kind with one indirect instanced draw of one mesh.
#pragma once

#include "engine/gfx/Graphics.h"
#include "game/services/Prelude.h"

namespace QEL::inline Renderer {

class AnimBufferManager;

/// Whatever fails while one initialises raises an error, so the game never waits for a renderer that will not report.
class DmiiRenderer : public Drawable {
public:
    /// The size of the texture that a quad was last built for.
    static inline int2 TextureSize{1024, 1024};

    /// Whether it initialises by itself when it starts.
    bool autoInit = true;
    AABB renderBounds;

    /// Loads what it draws from, builds its buffers and its mesh, and reports that it is ready.
    void Init();
    bool IsInit() const { return isInit_; }

    /// Refreshes the instances.
    virtual void UpdateBuffer() {}
    /// One and a half times what the camera sees now.
    virtual AABB GetRenderBounds();
    const IndirectArgs& Args() const { return args_; }

    void Draw(QuadBatch& batch) final;

protected:
    DmiiRenderer(std::string_view className, const std::string& shaderKey, DrawPass drawPass);

    virtual void InitRes() {}
    virtual void InitBuffer() {}
    virtual void InitMesh() = 0;
    virtual void InitDoneBack();
    virtual void Render();
    void Render(const AABB& bounds);

    void SetMesh(const MeshData& mesh, const Texture& texture);
    /// A quad as large as the sprite's whole atlas, which the shader cuts down to the sprite of each instance.
    void SetAtlasQuad(const Sprite& sprite);
    void SetInstanceCount(std::size_t count);

    PropertyBlock propertyBlock_;

private:
    void OnStart() override;
    void InitArgs();
    void InitRenderBounds();
    void UpdateRenderBounds();

    std::string_view className_;
    Material material_;
    std::optional<Mesh> mesh_;
    IndirectArgs args_;
    GpuBuffer argsBuffer_;
    bool isInit_ = false;
};

} // namespace QEL::inline Renderer
