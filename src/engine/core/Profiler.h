// Named markers that add up the time spent in a piece of code. Main thread only.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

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
    explicit ProfilerMarker(std::string_view name) : name_(name) { Registry().push_back(this); }
    ~ProfilerMarker() { std::erase(Registry(), this); }
    ProfilerMarker(const ProfilerMarker&) = delete;
    ProfilerMarker& operator=(const ProfilerMarker&) = delete;

    Scope Sample() { return Scope(*this); }

    std::string_view Name() const { return name_; }
    Clock::duration Total() const { return total_; }
    long Samples() const { return samples_; }

    static const std::vector<ProfilerMarker*>& All() { return Registry(); }

private:
    static std::vector<ProfilerMarker*>& Registry() {
        static std::vector<ProfilerMarker*> markers;
        return markers;
    }

    std::string_view name_;
    Clock::duration total_{};
    long samples_ = 0;
};

} // namespace Engine
