// Base of the engine's few one-per-process objects. Whoever constructs one owns it; everyone else calls `Get`.
#pragma once

#include <cassert>

namespace Engine {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current_ != nullptr; }
    static T& Get() {
        assert(current_ && "this service has not been constructed");
        return static_cast<T&>(*current_);
    }

protected:
    Service() {
        assert(!current_ && "there is one of each service at a time");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

} // namespace Engine
