// The shells of panels. Build them straight under the one parent that all panels share: a later sibling lies on top,
// and disables the buttons of the earlier ones while it is open.
#pragma once

#include "game/ui/UIBase.h"
#include "game/ui/Widgets.h"

namespace QEL::inline UI {

/// The largest body that fits every screen and leaves the hot bar's strip in view.
constexpr float2 kLargestBody{482, 278};

/// A closed panel with nothing in it yet.
template <std::derived_from<UIBase> Panel>
Panel& AddPanel(SceneObject& parent, const std::string& flag, Placement place = Fill()) {
    SceneObject& object = AddArea(parent, place, flag);
    object.scale = float3(0);
    object.Add<Group>();
    Panel& panel = object.Add<Panel>();
    panel.flag = flag;
    return panel;
}

/// An inactive panel inside a window, such as a tab's page, which opens and closes with `SetShown`. It has no group
/// of its own, so it is interactable whenever its window is. Without a flag it is not registered.
template <std::derived_from<UIBase> Panel>
Panel& AddPage(SceneObject& body, Placement place, const std::string& flag = {}) {
    SceneObject& object = AddArea(body, place, flag.empty() ? "page" : flag);
    object.SetActive(false);
    Panel& panel = object.Add<Panel>();
    panel.flag = flag;
    panel.childUI = flag.empty();
    return panel;
}

struct WindowFrame {
    /// The space inside the frame; `At(0, 0, ...)` is its upper-left corner.
    SceneObject& body;
    Label& title;
};

/// A wooden frame with a title, in the middle of `parent`. With `onClose` it has a close button, named "close".
WindowFrame AddFrame(SceneObject& parent, std::string title, float2 bodySize, Command onClose = {});
/// Whether any frame is on the screen.
bool IsAnyWindowOpen();
/// Dims the whole screen, and stops every pointer.
Picture& AddShade(SceneObject& parent, Color color = Theme::kShade);

template <class Panel>
struct Window : WindowFrame {
    Panel& panel;
};

/// A closed panel in a frame, whose close button closes it.
template <std::derived_from<UIBase> Panel>
Window<Panel> AddWindow(SceneObject& parent, const std::string& flag, std::string title, float2 bodySize) {
    Panel& panel = AddPanel<Panel>(parent, flag);
    return {
        AddFrame(panel.Object(), std::move(title), bodySize, [&base = static_cast<UIBase&>(panel)] { base.Close(); }),
        panel};
}

} // namespace QEL::inline UI
