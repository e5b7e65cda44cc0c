// Lets a label's words be read although the label is wiped at once: a copy stays in their place, and then fades.
#pragma once

#include "engine/canvas/Label.h"
#include "game/services/Prelude.h"

namespace QEL::inline UI {

class Afterglow : public Component {
public:
    Afterglow(const Label& source, Label& ownLabel) : copy(ownLabel), source_(source) {}

    Label& copy;

    /// Takes over what the label says now, in place of what lingers.
    void Catch();

private:
    const Label& source_;
    TweenHandle fade_;
};

/// On a child of the label, and in its style.
Afterglow& AddAfterglow(Label& label);

} // namespace QEL::inline UI
