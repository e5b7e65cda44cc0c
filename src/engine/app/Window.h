// The window and its OpenGL ES 3.1 context, which is current for as long as the window lives.
#pragma once

#include "engine/gfx/Image.h"

#include <memory>

namespace Engine {

class Window {
public:
    /// Raises an `Error` when there is no display or no usable GL.
    Window(const std::string& title, int2 size);
    ~Window();

    void SetIcon(const Image& icon);
    void Resize(int2 size);

    /// On a dense display a window has more pixels than points.
    int2 PixelSize() const;
    float PixelsPerPoint() const;
    /// False when SDL draws into memory, where nobody can see or close the window.
    static bool IsOnDisplay();

    void Present();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace Engine
