// Named markers that add up the time spent in a piece of code, to be read in a debugger. Main thread only.
#pragma once

#include <chrono>
#include <string_view>

namespace Engine {

class ProfilerMarker {
public:
    using Clock = std::chrono::steady_clock;

    /// Measures from its construction to the end of its scope.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(ProfilerMarker& marker) : marker_(marker) {}
        ~Scope() {
            marker_.total_ += Clock::now() - begin_;
            ++marker_.samples_;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ProfilerMarker& marker_;
        Clock::time_point begin_ = Clock::now();
    };

    /// `name` must outlive the marker; it is a literal everywhere.
    explicit ProfilerMarker(std::string_view name) : name_(name) {}

    Scope Sample() { return Scope(*this); }

    std::string_view Name() const { return name_; }

private:
    std::string_view name_;
    Clock::duration total_{};
    long samples_ = 0;
};

} // namespace Engine
