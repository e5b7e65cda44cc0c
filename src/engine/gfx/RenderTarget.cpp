/*
 * Directs drawing into textures of its own or onto the screen. `Begin` binds the framebuffer,
 * makes new textures if the size has changed, and then clears; `BindColor` and `BindDepth` hand
 * the results to shaders afterwards.
 */
#include "engine/gfx/RenderTarget.h"

#include "engine/core/Error.h"
#include "engine/gfx/Screen.h"

#include <GLES3/gl31.h>

#include <utility>

namespace Engine {
namespace {

void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Attaches to the framebuffer that is bound at the time, so the caller must have bound its own.
// The storage of a texture made this way cannot be resized, hence a new one for each size. Texture
// unit 0 loses what it had bound.
GlName Attach(GLenum attachment, GLenum format, int2 size) {
    GlName texture = GlName::NewTexture();
    BindTexture(0, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    return texture;
}

// Sets the viewport too, so drawing that follows covers the whole target.
void Clear(int2 size, Color color, GLbitfield buffers) {
    glViewport(0, 0, size.x, size.y);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

} // namespace

void RenderTarget::Begin(int2 size, Color clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Stores the new size and compares the old one in a single step. The size starts at zero, so
    // the first real size leads to an allocation.
    if (std::exchange(size_, size) != size)
        Allocate();
    Clear(size, clear, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::BeginScreen(Color clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(Screen::Size(), clear, GL_COLOR_BUFFER_BIT);
}

void RenderTarget::BindColor(int unit) const {
    BindTexture(unit, color_);
}

void RenderTarget::BindDepth(int unit) const {
    BindTexture(unit, depth_);
}

void RenderTarget::Allocate() {
    color_ = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size_);
    if (buffers_ == Buffers::ColorAndDepth)
        depth_ = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, size_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("the graphics driver cannot draw into a picture of {} x {} pixels", size_.x, size_.y);
}

} // namespace Engine
