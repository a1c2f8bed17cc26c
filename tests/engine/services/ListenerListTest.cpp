/*
 * Checks the ListenerList contract: Add returns a token, and the listener is called, in order of
 * registration, for as long as that token lives. The harder cases change the list from inside a
 * running Invoke or let a token outlive its list.
 */
#include "engine/services/ListenerList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using Engine::ListenerList;

TEST(ListenerList, CallsInRegistrationOrderUntilTheTokenGoes) {
    ListenerList<int> list;
    std::vector<std::string> calls;
    auto first = list.Add([&](int v) { calls.push_back("first " + std::to_string(v)); });
    // Held in an optional so that reset destroys the token itself, which is what removes the
    // listener.
    std::optional<ListenerList<int>::Subscription> second =
        list.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    list.Invoke(1);
    second.reset();
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "first 2"}));
    EXPECT_EQ(list.count(), 1u);
}

TEST(ListenerList, RemovalDuringNotificationIsSafe) {
    ListenerList<> list;
    std::vector<std::string> calls;
    // Declared before the listeners because a's callback resets its own token and b's by
    // reference.
    ListenerList<>::Subscription a, b, c;
    // a removes itself and b; b must not be called in this round, c still is.
    a = list.Add([&] {
        calls.push_back("a");
        a.Reset();
        b.Reset();
    });
    b = list.Add([&] { calls.push_back("b"); });
    c = list.Add([&] {
        calls.push_back("c");
        static_cast<void>(list.Add([&] { calls.push_back("late"); }));  // dropped at once: token discarded
    });
    list.Invoke();
    list.Invoke();
    // Round one calls a, skips the removed b and calls c. Round two has only c left.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "c"}));
}

TEST(ListenerList, ListenerAddedDuringNotificationWaitsForTheNextOne) {
    ListenerList<> list;
    std::vector<std::string> calls;
    ListenerList<>::Subscription late;
    auto adder = list.Add([&] {
        calls.push_back("adder");
        // The check keeps the second round from replacing the token, so late is added once and is
        // heard from round two on.
        if (!late.isActive()) late = list.Add([&] { calls.push_back("late"); });
    });
    list.Invoke();
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder", "late"}));
}

// The list dies at the end of the inner block while kept lives on, which must turn the token
// inactive instead of leaving it pointing at a dead list.
TEST(ListenerList, TokenMayOutliveTheListAndMoves) {
    ListenerList<>::Subscription kept;
    int calls = 0;
    {
        auto list = std::make_unique<ListenerList<>>();
        auto token = list->Add([&] { ++calls; });
        kept = std::move(token);
        // Moving hands over the subscription: the source turns inactive and the listener stays
        // registered.
        EXPECT_FALSE(token.isActive());
        list->Invoke();
        EXPECT_TRUE(kept.isActive());
    }
    EXPECT_FALSE(kept.isActive());
    kept.Reset();  // no list any more: nothing to do, nothing to crash
    EXPECT_EQ(calls, 1);
}
