// A stack: so many units of one item.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "game/services/Prelude.h"

namespace QEL::inline Definitions {
class ItemSO;
}

namespace QEL::inline Interface {

class INickName {
public:
    /// The plain name, without colour.
    virtual std::string GetNickName() const = 0;

protected:
    virtual ~INickName() = default;
};

} // namespace QEL::inline Interface

namespace QEL::inline Item {

using UpdateStackEvent = Event<>;

/// A copy has no subscribers, and assigning one stack to another raises nothing.
class ItemBlock : public INickName {
public:
    ItemSO* itemSO = nullptr;
    /// Raised whenever the count is written, so write the item first.
    UpdateStackEvent OnChangeEvent;

    ItemBlock() = default;
    ItemBlock(ItemSO* item, int amount) : itemSO(item), amount_(amount) {}

    /// {"item": key, "amount": n}, with n at least 1.
    void Read(const Json& json);

    int Amount() const { return amount_; }
    void SetAmount(int amount);

    void Clear();
    void Swap(ItemBlock& from);
    ItemBlock Clone() const { return *this; }

    bool Equals(const ItemBlock& block) const;
    std::string GetNickName() const override;
    std::string ToString() const;

private:
    int amount_ = 0;
};

} // namespace QEL::inline Item
