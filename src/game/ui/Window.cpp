/*
 * Builds the frame around a panel's content, a shade over the whole screen, and the check for an
 * open frame. AddFrame hangs the body, title plate and close button on one object, so they move
 * and hide with it.
 */
#include "game/ui/Window.h"

#include "engine/gfx/Listed.h"

namespace QEL::inline UI {
namespace {

constexpr float kMargin = 11, kTopMargin = 19;
/// Above the middle of the screen, to keep clear of the hot bar.
constexpr float kLift = 15;
constexpr float2 kTitleSize{96, 18}, kCloseSize{20, 20};
constexpr float kOverhang = 5;

// Adds nothing to a picture but a type of its own, so that the list holds frames and no other
// pictures.
class Frame : public Picture, public Listed<Frame> {
public:
    using Picture::Picture;
};

} // namespace

WindowFrame AddFrame(SceneObject& parent, std::string title, float2 bodySize, Command onClose) {
    // A body of 482 by 278 gets a frame of 504 by 308.
    const float2 size = bodySize + float2(2 * kMargin, kTopMargin + kMargin);
    Picture& frame =
        parent.AddChild("panel").Add<Frame>(Pinned(Anchor::kCenter, size, {0, kLift}), &Theme::Art("panel"));
    frame.hitTarget = true;
    SceneObject& window = frame.Object();
    SceneObject& body = AddArea(window, At(kMargin, kTopMargin, bodySize.x, bodySize.y), "body");

    Picture& plate = AddPicture(window, Pinned(Anchor::kTop, kTitleSize, {0, kOverhang}), "panel_title");
    plate.hitTarget = true;
    Label& label = AddLabel(plate.Object(), Fill(), std::move(title), Anchor::kCenter, Theme::kHeading);
    label.style.wraps = false;

    if (onClose) {
        const Placement corner = Pinned(Anchor::kTopRight, kCloseSize, {0, kOverhang});
        window.AddChild("close")
            .Add<Button>(corner, &Theme::Art("close"), &Theme::Art("close_pressed"))
            .OnClick(std::move(onClose));
    }
    return {body, label};
}

bool IsAnyWindowOpen() {
    bool open = false;
    // The frame of a closed panel is still listed, so its visibility has to be asked as well.
    Listed<Frame>::ForEachLive([&](const Frame& frame) { open = open || frame.Area().IsVisible(); });
    return open;
}

Picture& AddShade(SceneObject& parent, Color color) {
    constexpr float kBeyondSafeArea = 200;
    // The negative inset pushes each edge 200 outwards.
    Picture& shade = AddPicture(parent, Fill(-kBeyondSafeArea), "white", color);
    shade.hitTarget = true;
    return shade;
}

} // namespace QEL::inline UI
