// A pointer that can tell that its target is gone. Whoever does not own an object refers to it by one of these.
#pragma once

#include <memory>
#include <type_traits>

namespace Engine {

/// Base of everything that a `Handle` can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    bool IsAlive() const { return *alive_; }

protected:
    /// Empties every handle now, for objects that end some time before their memory is freed.
    void Expire() { *alive_ = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// `T` is a `Tracked` class, or an interface whose implementers all are.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : target_(target) {
        if (target)
            alive_ = dynamic_cast<const Tracked&>(*target).alive_;
    }

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace Engine
