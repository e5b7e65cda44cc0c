// A number with a button on either side that steps it.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"

#include <algorithm>

namespace UI {

class AmountController : public Engine::Component {
public:
    Engine::Button* addBtn = nullptr;
    Engine::Button* subBtn = nullptr;
    Engine::Label* amountText = nullptr;

    int Amount() const { return current_; }
    void SetAmount(int amount) { current_ = std::max(std::min(amount, max_), 0); }
    /// Holds from the next change of the amount on.
    void SetMax(int m) { max_ = m; }

    void OnAddBtn() { Step(1); }
    void OnSubBtn() { Step(-1); }

private:
    void Step(int by) {
        SetAmount(current_ + by);
        amountText->SetText(std::to_string(current_));
    }

    int current_ = 0, max_ = 100;
};

} // namespace UI
