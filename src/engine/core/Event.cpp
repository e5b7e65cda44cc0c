/*
 * Keeps the handlers of an event and lets them come and go while it is being raised. `Cancel`
 * marks a subscriber, and `Sweep` frees the marked ones once no raise is running. A token points
 * straight at its subscriber, which works because each has its own allocation and stays put when
 * the vector grows.
 */
#include "engine/core/Event.h"

#include "engine/core/Finally.h"

#include <utility>

namespace Engine {
namespace {

int liveSubscriptions = 0;

} // namespace

namespace Detail {

Subscriber& SubscriberList::Add(std::unique_ptr<Subscriber> subscriber) {
    return *subscribers_.emplace_back(std::move(subscriber));
}

void SubscriberList::Cancel(Subscriber& subscriber) {
    subscriber.cancelled = true;
    hasCancelled_ = true;
    Sweep();
}

void SubscriberList::ForEach(void (*call)(Subscriber&, void*), void* context) {
    ++raiseDepth_;
    const Finally done([this] {
        --raiseDepth_;
        Sweep();
    });
    // The count is fixed first, so handlers added during the raise wait, and an index stays good
    // when the vector grows meanwhile.
    for (std::size_t i = 0, count = subscribers_.size(); i < count; ++i)
        if (!subscribers_[i]->cancelled)
            call(*subscribers_[i], context);
}

void SubscriberList::Sweep() {
    // A handler that is still running must not be freed, so the sweep waits for the outermost raise to end.
    if (raiseDepth_ == 0 && std::exchange(hasCancelled_, false))
        std::erase_if(subscribers_, [](const auto& subscriber) { return subscriber->cancelled; });
}

} // namespace Detail

Subscription::Subscription(const std::shared_ptr<Detail::SubscriberList>& list, Detail::Subscriber& subscriber)
    : list_(list), subscriber_(&subscriber) {
    ++liveSubscriptions;
}

// The token only changes hands, so the live count stays.
Subscription::Subscription(Subscription&& other) noexcept
    : list_(std::move(other.list_)), subscriber_(std::exchange(other.subscriber_, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        list_ = std::move(other.list_);
        subscriber_ = std::exchange(other.subscriber_, nullptr);
    }
    return *this;
}

void Subscription::Reset() {
    Detail::Subscriber* subscriber = std::exchange(subscriber_, nullptr);
    if (!subscriber)
        return;
    --liveSubscriptions;
    // If the list is gone, its subscribers are freed already and the pointer must not be used.
    if (const auto list = std::exchange(list_, {}).lock())
        list->Cancel(*subscriber);
}

int Subscription::LiveCount() {
    return liveSubscriptions;
}

} // namespace Engine
