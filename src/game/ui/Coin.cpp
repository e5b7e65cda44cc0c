/*
 * Polls the player's coins each frame and rewrites the label only when the amount differs from the
 * last one seen.
 */
#include "game/ui/Coin.h"

#include "game/items/IPlayer.h"
#include "game/ui/Widgets.h"

namespace QEL::inline Other {

void Coin::UpdateUI(int amount) {
    label_.SetText(std::to_string(amount));
}

bool Coin::SetCoin(int count) {
    auto* player = Locate<IPlayer>();
    if (!player || !player->CheckCoin(count))
        return false;
    // `tempAmount_` is left as it was, so after a spend `OnFrame` sees a difference and writes the
    // label again.
    UpdateUI(player->UseCoin(count));
    return true;
}

void Coin::OnFrame() {
    if (const auto* player = Locate<IPlayer>(); player && player->GetCoin() != tempAmount_) {
        tempAmount_ = player->GetCoin();
        UpdateUI(tempAmount_);
    }
}

Coin& BuildCoinCounter(SceneObject& parent, Placement place) {
    SceneObject& plate = AddPlate(parent, place);
    AddIcon(plate, Pinned(Anchor::kLeft, {16, 16}, {3, 0}), &Theme::Art("icon_coin"));
    // The text matches the initial `tempAmount_`, or a player without coins would see something
    // else.
    Label& label = AddLabel(plate, {.offset = {22, 0}}, "0", Anchor::kLeft, Theme::kHeading);
    return plate.Add<Coin>(label);
}

} // namespace QEL::inline Other
