// The coin counter on the screen. (The wallet of the player's entity is `Stat::Coin`.)
#pragma once

#include "engine/canvas/Label.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline Other {

class Coin : public SceneSingleton<Other::Coin> {
public:
    explicit Coin(Label& label) : label_(label) {}

    void UpdateUI(int amount);
    /// Spends that many coins, if the player has them.
    bool SetCoin(int count);

private:
    void OnFrame() override;

    Label& label_;
    int tempAmount_ = 0;
};

/// About 70 x 20.
Other::Coin& BuildCoinCounter(SceneObject& parent, Placement place);

} // namespace QEL::inline Other
