/*
 * Turns a row of sprites into a clip whose time picks the frame: ten frames at 20 a second last
 * 0.5 seconds.
 */
#include "engine/anim/FlipBook.h"

namespace Engine {

AnimationClip FlipBook::ClipFor(SpriteRenderer& renderer, std::string name) const {
    // The clip keeps its own copy of the book but only a reference to the renderer. At the very
    // end, time 0.5 would give frame 10, so it is held at 9.
    const auto show = [&renderer, book = *this](float time) {
        renderer.sprite = book.frames[std::min(std::size_t(time * book.framesPerSecond), book.frames.size() - 1)];
    };
    return {.name = std::move(name), .length = float(frames.size()) / framesPerSecond, .loop = loop, .show = show};
}

} // namespace Engine
