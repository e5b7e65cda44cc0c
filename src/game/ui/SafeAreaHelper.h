// Keeps a rectangle clear of whatever covers the left and right edges of the screen.
#pragma once

#include "engine/canvas/Element.h"
#include "engine/gfx/Screen.h"
#include "game/services/Prelude.h"

namespace QEL::inline UI {

class SafeAreaHelper : public Component {
public:
    explicit SafeAreaHelper(Element& fitted) : trans(fitted) {}

    Element& trans;

    void RefreshSafeArea() {
        const Rect area = Screen::SafeArea();
        if (std::exchange(lastSafeArea_, area) == area)
            return;
        const auto width = float(Screen::Size().x);
        trans.placement.anchorMin = {area.min.x / width, 0};
        trans.placement.anchorMax = {area.Max().x / width, 1};
    }

private:
    void OnFrame() override { RefreshSafeArea(); }

    Rect lastSafeArea_;
};

} // namespace QEL::inline UI
