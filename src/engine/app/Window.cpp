/*
 * Opens an SDL window with an OpenGL ES 3.1 context, turns down a driver with too few storage
 * buffers, and presents what is drawn. The video subsystem, the window and the context are held in
 * one struct, whose order of members decides the order of their release. Off a display a resize
 * replaces the window and moves the same context over, so GL objects survive it.
 */
#include "engine/app/Window.h"

#include "engine/core/Error.h"
#include "engine/core/Owned.h"
#include "engine/gfx/GlName.h"

#include <GLES3/gl31.h>
#include <SDL.h>

namespace Engine {
namespace {

/// OpenGL ES promises no storage buffers at all to vertex shaders, and instanced draws read up to this many.
constexpr int kVertexBuffersNeeded = 4;

// When the start fails the constructor throws and the destructor does not run, so a quit is
// matched to a successful start.
struct Video {
    Video() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw Error("cannot open the display: {}", SDL_GetError());
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

using NativeWindow = Owned<SDL_Window, SDL_DestroyWindow>;

NativeWindow Open(const char* title, int2 size) {
    // SDL reads these attributes while it creates the window, so they have to be set before that
    // call.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    NativeWindow window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        throw Error("cannot open a window for OpenGL ES 3.1: {}", SDL_GetError());
    return window;
}

} // namespace

// Destroyed from the last member to the first: the context, then its window, then the video
// subsystem that both need.
struct Window::Native {
    Video video;
    NativeWindow window;
    Owned<void, SDL_GL_DeleteContext> context;
};

// A throw in this body skips `~Window`, but `native_` is complete by then and releases whatever
// was opened.
Window::Window(const std::string& title, int2 size) : native_(std::make_unique<Native>()) {
    native_->window = Open(title.c_str(), size);
    native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
    if (!native_->context)
        throw Error("OpenGL ES 3.1 is not available: {}", SDL_GetError());

    GLint vertexBuffers = 0;
    glGetIntegerv(GL_MAX_VERTEX_SHADER_STORAGE_BLOCKS, &vertexBuffers);
    if (vertexBuffers < kVertexBuffersNeeded)
        throw Error("the graphics driver has no storage buffers for vertex shaders; try LIBGL_ALWAYS_SOFTWARE=1");
    // Asks for `Present` to wait for the display's refresh. A driver may refuse, and that is not
    // treated as an error.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput(); // or an input method would take the keys
}

// The body runs before `native_` is destroyed, so the context still exists at this point.
Window::~Window() {
    GlName::ForgetAll();
}

void Window::SetIcon(const Image& icon) {
    icon.WithSurface([&](SDL_Surface& surface) { SDL_SetWindowIcon(native_->window.get(), &surface); });
}

void Window::Resize(int2 size) {
    if (IsOnDisplay())
        return SDL_SetWindowSize(native_->window.get(), size.x, size.y);
    // A surface in memory keeps the size that it was made with.
    NativeWindow resized = Open(SDL_GetWindowTitle(native_->window.get()), size);
    // The context moves before the assignment below destroys the old window. If the move fails,
    // the old window stays in place and the new one is freed.
    if (SDL_GL_MakeCurrent(resized.get(), native_->context.get()) != 0)
        throw Error("cannot resize the window: {}", SDL_GetError());
    native_->window = std::move(resized);
}

int2 Window::PixelSize() const {
    int2 size{};
    SDL_GL_GetDrawableSize(native_->window.get(), &size.x, &size.y);
    return size;
}

float Window::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(native_->window.get(), &points, nullptr);
    // 2560 pixels across 1280 points give 2; a window without width gives 1 instead of a division
    // by zero.
    return points > 0 ? float(PixelSize().x) / float(points) : 1;
}

bool Window::IsOnDisplay() {
    // Needs the video subsystem to be running: otherwise SDL returns null, which cannot be made
    // into a `string_view`.
    return std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

void Window::Present() {
    SDL_GL_SwapWindow(native_->window.get());
}

} // namespace Engine
