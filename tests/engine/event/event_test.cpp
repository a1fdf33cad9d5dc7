/*
 * Checks that an event's subscriber list can change while it is being raised. Subscriptions end by
 * token, by object and method, by scope, or because the event itself is destroyed. The handlers
 * write what they hear into local variables, which the tests compare after a raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.hpp"

using namespace engine;

TEST(EventTest, RaisesToEverySubscriberInOrderWhileOneUnsubscribesDuringTheRaise) {
    Event<int> e;
    std::vector<std::string> got;
    EventToken second = 0, fourth = 0;
    e.Subscribe([&](int v) { got.push_back("1:" + std::to_string(v)); });
    // The handler captures second and fourth by reference, so it reads the tokens as they stand
    // during Raise, after both have been assigned.
    second = e.Subscribe([&](int v) {
        got.push_back("2:" + std::to_string(v));
        e.Unsubscribe(second);  // itself
        e.Unsubscribe(fourth);  // one not reached yet
        e.Subscribe([&](int w) { got.push_back("late:" + std::to_string(w)); });
    });
    e.Subscribe([&](int v) { got.push_back("3:" + std::to_string(v)); });
    fourth = e.Subscribe([&](int v) { got.push_back("4:" + std::to_string(v)); });

    e.Raise(7);
    EXPECT_EQ(got, (std::vector<std::string>{"1:7", "2:7", "3:7"}));
    got.clear();
    e.Raise(8);
    EXPECT_EQ(got, (std::vector<std::string>{"1:8", "3:8", "late:8"}));
    // Left are 1, 3 and one late handler: the second removed itself in the first raise, so it
    // added just one.
    EXPECT_EQ(e.SubscriberCount(), 3u);
}

TEST(EventTest, SameHandlerOnSameObjectUnsubscribesOneAtATime) {
    struct Listener {
        int hits = 0;
        void OnReward(bool ok) { hits += ok ? 1 : 0; }
        void Other(bool) {}
    };
    Event<bool> e;
    Listener a, b;
    e.Subscribe(&a, &Listener::OnReward);
    e.Subscribe(&a, &Listener::OnReward);
    e.Subscribe(&b, &Listener::OnReward);
    e.Unsubscribe(&a, &Listener::Other);  // not subscribed: nothing happens
    e.Unsubscribe(&a, &Listener::OnReward);
    e.Raise(true);
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 1);
}

TEST(EventTest, ScopedSubscriptionEndsWithItsOwner) {
    Event<> e;
    int hits = 0;
    {
        // The block's end destroys s, which unsubscribes, so the second Raise finds nobody.
        ScopedSubscription s(e, e.Subscribe([&] { ++hits; }));
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(e.SubscriberCount(), 0u);
}

TEST(EventTest, AHandlerMayDestroyTheEventItRaises) {
    auto owner = std::make_unique<Event<>>();
    // Stays 0: the raise must stop once the first handler has freed the event.
    int later = 0;
    owner->Subscribe([&] { owner.reset(); });
    owner->Subscribe([&] { ++later; });
    owner->Raise();  // the sanitizer would catch a read of the freed list
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(later, 0);
}
