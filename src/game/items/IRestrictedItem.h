// An item that cannot be used everywhere, and can tell the player so.
#pragma once

#include <string_view>

namespace QEL::inline Interface {

class IRestrictedItem {
public:
    /// Why `CanUse` says no, when it does.
    virtual std::string_view Restriction() const = 0;

protected:
    virtual ~IRestrictedItem() = default;
};

} // namespace QEL::inline Interface
