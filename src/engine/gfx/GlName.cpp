/*
 * Each name carries the call that deletes its kind of object. Moves swap ownership, and the
 * destructor calls the driver only while the name's context is the current one.
 */
#include "engine/gfx/GlName.h"

#include <GLES3/gl31.h>

#include <utility>

namespace Engine {

GlName GlName::NewBuffer() {
    return {glGenBuffers, glDeleteBuffers};
}

GlName GlName::NewFramebuffer() {
    return {glGenFramebuffers, glDeleteFramebuffers};
}

GlName GlName::NewSampler() {
    return {glGenSamplers, glDeleteSamplers};
}

GlName GlName::NewTexture() {
    return {glGenTextures, glDeleteTextures};
}

GlName GlName::NewVertexArray() {
    return {glGenVertexArrays, glDeleteVertexArrays};
}

GlName GlName::NewProgram() {
    // GL makes programs one at a time, so these give its calls the shape of the others.
    return {[](int, unsigned* name) { *name = glCreateProgram(); },
            [](int, const unsigned* name) { glDeleteProgram(*name); }};
}

GlName::GlName(Generate generate, Delete destroy) : destroy_(destroy), context_(currentContext_) {
    generate(1, &name_);
}

GlName::GlName(GlName&& other) noexcept {
    *this = std::move(other);
}

GlName& GlName::operator=(GlName&& other) noexcept {
    // The object held before goes to `other`, whose destructor deletes it.
    std::swap(name_, other.name_);
    std::swap(destroy_, other.destroy_);
    std::swap(context_, other.context_);
    return *this;
}

GlName::~GlName() {
    // False for an empty name or a lost context, where the same number could by now mean another
    // object.
    if (*this)
        destroy_(1, &name_);
}

} // namespace Engine
