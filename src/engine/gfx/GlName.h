// Owns one object of the GL driver.
#pragma once

namespace Engine {

/// Assets outlive the GL context that they were uploaded to, so a name also knows whether its context is still there.
class GlName {
public:
    static GlName NewBuffer();
    static GlName NewFramebuffer();
    static GlName NewProgram();
    static GlName NewSampler();
    static GlName NewTexture();
    static GlName NewVertexArray();

    GlName() = default;
    GlName(GlName&& other) noexcept;
    GlName& operator=(GlName&& other) noexcept;
    ~GlName();

    /// 0 when there is no object.
    operator unsigned() const { return context_ == currentContext_ ? name_ : 0; }

    /// The context is going, and takes all its objects along.
    static void ForgetAll() { ++currentContext_; }

private:
    using Generate = void (*)(int count, unsigned* names);
    using Delete = void (*)(int count, const unsigned* names);

    GlName(Generate generate, Delete destroy);

    static inline int currentContext_ = 0;

    unsigned name_ = 0;
    Delete destroy_ = nullptr;
    int context_ = 0;
};

} // namespace Engine
