// Labels that show a developer what is going on.
#pragma once

#include "engine/canvas/Label.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline UI {

class ShowEnemyCount : public Component {
public:
    explicit ShowEnemyCount(Label& label) : label_(label) {}

private:
    void OnFrame() override;

    Label& label_;
};

/// A line that any code can write to.
class DebugHud : public SceneSingleton<DebugHud> {
public:
    explicit DebugHud(Label& textugui) : textugui_(textugui) {}

    void Show(std::string_view str) { textugui_.SetText(str); }

private:
    Label& textugui_;
};

} // namespace QEL::inline UI
