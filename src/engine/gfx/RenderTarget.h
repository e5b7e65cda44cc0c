// A picture on the graphics card that is drawn into and then read by shaders.
#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/GlName.h"

namespace Engine {

class RenderTarget {
public:
    enum class Buffers { Color, ColorAndDepth };

    explicit RenderTarget(Buffers buffers) : buffers_(buffers) {}

    /// What is drawn from now on goes here, onto a cleared picture of that size.
    void Begin(int2 size, Color clear);
    /// What is drawn from now on goes to the screen.
    static void BeginScreen(Color clear);

    void BindColor(int unit) const;
    void BindDepth(int unit) const;

private:
    void Allocate();

    Buffers buffers_;
    int2 size_{};
    GlName framebuffer_ = GlName::NewFramebuffer(), color_, depth_;
};

} // namespace Engine
