/*
 * Raises events whose handlers change or destroy them, and checks through the recorded calls who
 * still hears them. A Subscription is the token that keeps a handler attached until it is reset.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Event, HandlersMayChangeTheListWhileItIsRaised) {
    Event<> event;
    std::string calls;
    Subscription first, second, third, late;
    first = event.Subscribe([&] {
        calls += "1";
        first.Reset();
        second.Reset();
        late = event.Subscribe([&] { calls += "L"; });
    });
    second = event.Subscribe([&] { calls += "2"; });
    third = event.Subscribe([&] { calls += "3"; });

    event.Raise();
    // The second handler is dropped before its turn, and the late one waits for the next raise.
    EXPECT_EQ(calls, "13");
    event.Raise();
    EXPECT_EQ(calls, "133L");
}

TEST(Event, MayBeDestroyedByItsHandlerAndBeforeItsTokens) {
    const int before = Subscription::LiveCount();
    auto event = std::make_unique<Event<int>>();
    int seen = 0;
    Subscription token = event->Subscribe([&](int value) {
        event.reset();
        // Runs after the event is gone, so the handler and its captures must outlive it.
        seen = value;
    });
    event->Raise(7);
    EXPECT_EQ(seen, 7);
    token.Reset();
    EXPECT_EQ(Subscription::LiveCount(), before);
}

TEST(Event, ACopyHasNoSubscribers) {
    Event<> original;
    const Subscription token = original.Subscribe([] { FAIL(); });
    Event<>(original).Raise();
}

} // namespace Engine
