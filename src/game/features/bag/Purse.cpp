/*
 * Builds a coin icon with a label beside it, and can attach a component that rewrites the label
 * each frame from the player's coins.
 */
#include "game/features/bag/Purse.h"

#include "game/items/IPlayer.h"
#include "game/services/SceneSingleton.h"

#include <fmt/core.h>

namespace QEL::inline UI {

namespace {

class Purse : public Component {
public:
    explicit Purse(Label& label) : label_(label) {}

private:
    void OnFrame() override {
        // While there is no player, the label keeps its last text.
        if (const auto* player = Locate<IPlayer>())
            label_.SetText(fmt::format("持有 {}", player->GetCoin()));
    }

    Label& label_;
};

} // namespace

Label& AddCoinLabel(SceneObject& parent, Placement place) {
    SceneObject& row = AddArea(parent, place, "coins");
    AddIcon(row, Pinned(Anchor::kLeft, {16, 16}), &Theme::Art("icon_coin"));
    // The icon is 16 wide, so 18 leaves a gap of 2.
    Label& label = AddLabel(row, {.offset = {18, 0}}, "", Anchor::kLeft, Theme::kHeading);
    label.style.wraps = false;
    return label;
}

void AddPurse(SceneObject& parent, Placement place) {
    Label& label = AddCoinLabel(parent, place);
    label.Object().Add<Purse>(label);
}

} // namespace QEL::inline UI
