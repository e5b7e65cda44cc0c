// Keeps a list of all components of one class, so that a frame finds them without searching the scenes.
#pragma once

#include <vector>

namespace Engine {

template <class T>
class Listed {
public:
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;

    /// Visits the live ones, oldest first.
    template <class Visit>
    static void ForEachLive(Visit visit) {
        for (Listed* each : all_)
            if (T& component = static_cast<T&>(*each); component.IsLive())
                visit(component);
    }

protected:
    Listed() { all_.push_back(this); }
    ~Listed() { std::erase(all_, this); }

    static inline std::vector<Listed*> all_;
};

} // namespace Engine
