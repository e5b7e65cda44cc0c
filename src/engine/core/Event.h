// Multicast events for the main thread. A handler is subscribed for as long as its token lives.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

namespace Detail {

struct Subscriber {
    virtual ~Subscriber() = default;
    bool cancelled = false;
};

/// The part of an event that does not depend on its arguments.
class SubscriberList {
public:
    Subscriber& Add(std::unique_ptr<Subscriber> subscriber);
    void Cancel(Subscriber& subscriber);
    void ForEach(void (*call)(Subscriber&, void*), void* context);

private:
    void Sweep();

    std::vector<std::unique_ptr<Subscriber>> subscribers_;
    int raiseDepth_ = 0;
    bool hasCancelled_ = false;
};

} // namespace Detail

/// Ends a subscription when it is dropped, reset or overwritten. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(const std::shared_ptr<Detail::SubscriberList>& list, Detail::Subscriber& subscriber);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    explicit operator bool() const { return subscriber_ != nullptr; }

    /// How many tokens are alive in the process; a number that keeps growing is a leak.
    static int LiveCount();

private:
    std::weak_ptr<Detail::SubscriberList> list_;
    Detail::Subscriber* subscriber_ = nullptr;
};

/// Handlers run in the order in which they subscribed. A handler may subscribe others (they wait for the next
/// raise), end subscriptions (those are not called any more) and destroy the event itself.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    constexpr Event() = default;
    /// Subscribers follow one particular object, so a copy of that object starts without any.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment): copies nothing

    Subscription Subscribe(Handler handler) {
        if (!list_)
            list_ = std::make_shared<Detail::SubscriberList>();
        return {list_, list_->Add(std::make_unique<Entry>(std::move(handler)))};
    }

    void Raise(Args... args) const {
        const std::shared_ptr<Detail::SubscriberList> list = list_; // survives a handler that destroys the event
        if (!list)
            return;
        auto call = [&](Detail::Subscriber& subscriber) { static_cast<Entry&>(subscriber).handler(args...); };
        list->ForEach([](Detail::Subscriber& each, void* f) { (*static_cast<decltype(call)*>(f))(each); }, &call);
    }

private:
    struct Entry : Detail::Subscriber {
        explicit Entry(Handler function) : handler(std::move(function)) {}
        Handler handler;
    };

    std::shared_ptr<Detail::SubscriberList> list_;
};

} // namespace Engine
