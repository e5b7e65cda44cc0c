// An element that shows rich text (see RichText.h). Text that does not fit runs over the edge.
#pragma once

#include "engine/canvas/Element.h"
#include "engine/canvas/TextLayout.h"

namespace Engine {

class Label : public Element {
public:
    explicit Label(Placement where = {}, std::string text = {}) : Element(where), text_(std::move(text)) {}

    TextStyle style;
    /// Of the text outside colour tags; its alpha fades all of it.
    Color color;
    /// One unit down and to the right; transparent for none.
    Color shadow = Color::Hex(0x1b1626);

    const std::string& Text() const { return text_; }
    /// Costs nothing when the text is the same as before.
    void SetText(std::string_view text);
    /// What the text takes up when it is set to a width.
    float2 Measure(float width) { return LayoutFor(width).size; }

    void Paint(Painter& painter, const ScreenArea& area) override;

private:
    struct Cached {
        TextStyle style;
        float width;
        TextLayout layout;
    };

    const TextLayout& LayoutFor(float width);

    std::string text_;
    std::optional<Cached> cached_;
};

} // namespace Engine
