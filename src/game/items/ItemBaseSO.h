// The root of every definition that has a name and a picture: items, buildings, cards, animals and enemies.
#pragma once

#include "game/items/Recipe.h"

namespace Engine {
struct Sprite;
}

namespace QEL::inline Definitions {

class ItemBaseSO : public Definition, public INickName {
public:
    int id = 0;
    std::string title;
    std::string desc;
    std::string icon; // a sprite's key
    Recipe recipe;
    bool canUseInHotSlot = false;

    void Read(const Json& json) override;

    std::string GetNickName() const override { return title; }
    /// Rich text, as is the description.
    virtual std::string GetTitle() const { return title; }
    virtual std::string GetDesc() const { return desc; }

    /// Two definitions are the same item when they have the same shown title and exactly the same class.
    virtual bool Equals(const ItemBaseSO* so) const;

    const Sprite& MyIcon() const;
};

} // namespace QEL::inline Definitions
