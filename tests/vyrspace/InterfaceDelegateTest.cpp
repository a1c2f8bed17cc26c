/*
 * Checks a list of listener pointers that stays usable while its own listeners change it. Notify
 * passes the delegate a function that calls OnEvent on a listener; the listener writes its name to
 * the shared calls list and may then run a reaction that adds, removes, clears, notifies again or
 * destroys the delegate. The order of names in calls is the evidence the tests compare.
 */
#include "vyrspace/tools/InterfaceDelegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Log.h"

namespace {

struct IListener {
    virtual ~IListener() = default;
    virtual void OnEvent() = 0;
};

// Records its name when called, then runs its reaction (if any).
struct Listener : IListener {
    std::string name;
    // Points to the fixture's vector and does not own it; all listeners write to the same one,
    // which gives a single order of calls.
    std::vector<std::string>* calls;
    std::function<void()> reaction;

    Listener(std::string n, std::vector<std::string>& log) : name(std::move(n)), calls(&log) {}
    void OnEvent() override {
        // The name is recorded before the reaction runs, so in nested notifications the outer call
        // appears ahead of the inner ones.
        calls->push_back(name);
        if (reaction) reaction();
    }
};

// The members are public because the case lambdas reach them through a reference to this base
// class, which protected access would not allow from a derived test.
class InterfaceDelegateTest : public ::testing::Test {
public:
    void Notify() {
        delegate.Invoke([](IListener& listener) { listener.OnEvent(); });
    }

    // Declared before the listeners, whose constructors take its address.
    std::vector<std::string> calls;
    Listener a{"a", calls}, b{"b", calls}, c{"c", calls}, d{"d", calls};
    VyrSpace::InterfaceDelegate<IListener> delegate;
};

TEST_F(InterfaceDelegateTest, KeepsOrderAndIgnoresNullAndDuplicates) {
    EXPECT_EQ(delegate.Count(), 0);
    delegate.AddListener(&b);
    delegate.AddListener(nullptr);
    delegate.AddListener(&a);
    delegate.AddListener(&b);
    delegate.RemoveListener(nullptr);
    delegate.RemoveListener(&c);  // not there
    // The second b is dropped and the first keeps its place, so the order is that of first adding:
    // b, then a.
    ASSERT_EQ(delegate.Count(), 2);
    EXPECT_EQ(delegate[0], &b);
    EXPECT_EQ(delegate[1], &a);
    Notify();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));

    delegate.RemoveListener(&b);
    EXPECT_EQ(delegate.Count(), 1);
    delegate.Clear();
    EXPECT_EQ(delegate.Count(), 0);
}

TEST_F(InterfaceDelegateTest, IndexOutOfRangeIsNoneWithAnError) {
    Engine::LogCapture log;
    delegate.AddListener(&a);
    // Index 1 is one past the only entry and -1 lies below the list; each access must log its own
    // error.
    EXPECT_EQ(delegate[1], nullptr);
    EXPECT_EQ(delegate[-1], nullptr);
    EXPECT_EQ(log.Count("no listener at index"), 2u);
}

// Each case: who reacts, what it does to the list while it is being called, and who is called.
TEST_F(InterfaceDelegateTest, ChangesDuringANotificationAreSafe) {
    struct Case {
        const char* what;
        std::function<void(InterfaceDelegateTest&)> arrange;
        std::vector<std::string> expected;
    };
    // Removal shifts the entries behind it. When c at index 2 removes a, d moves from index 3 to
    // 2, so a pass that simply went on to index 3 would miss it. When b removes itself, c takes
    // over index 1 in the same way.
    const Case cases[] = {
        {"a listener removes itself: the next one is still called",
         [](InterfaceDelegateTest& t) { t.b.reaction = [&t] { t.delegate.RemoveListener(&t.b); }; },
         {"a", "b", "c", "d"}},
        {"a listener removes a later one: it is not called",
         [](InterfaceDelegateTest& t) { t.a.reaction = [&t] { t.delegate.RemoveListener(&t.c); }; },
         {"a", "b", "d"}},
        {"a listener removes an earlier one: nobody is skipped or called twice",
         [](InterfaceDelegateTest& t) { t.c.reaction = [&t] { t.delegate.RemoveListener(&t.a); }; },
         {"a", "b", "c", "d"}},
        {"a listener clears the list: the pass ends",
         [](InterfaceDelegateTest& t) { t.b.reaction = [&t] { t.delegate.Clear(); }; },
         {"a", "b"}},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.what);
        calls.clear();
        delegate.Clear();
        for (Listener* l : {&a, &b, &c, &d}) {
            // A reaction left from the previous case would fire again in this one, so all are
            // reset before arrange installs the new one.
            l->reaction = nullptr;
            delegate.AddListener(l);
        }
        step.arrange(*this);
        Notify();
        EXPECT_EQ(calls, step.expected);
    }
}

// Listener b is appended while a, then the only entry, is being called, so a length taken before
// the pass would leave b out.
TEST_F(InterfaceDelegateTest, ListenerAddedDuringANotificationIsCalledInTheSamePass) {
    delegate.AddListener(&a);
    a.reaction = [this] {
        delegate.AddListener(&b);
        a.reaction = nullptr;
    };
    Notify();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(InterfaceDelegateTest, NestedNotificationsEachSeeRemovals) {
    for (Listener* l : {&a, &b, &c}) delegate.AddListener(l);
    // a notifies again from inside the first pass; b leaves during the inner pass.
    a.reaction = [this] {
        a.reaction = nullptr;
        b.reaction = [this] { delegate.RemoveListener(&b); };
        Notify();
    };
    Notify();
    // The outer pass calls a, which starts the inner pass over a, b and c. There b removes itself
    // after its call, so the outer pass resumes with c and must not call b.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b", "c", "c"}));
}

TEST_F(InterfaceDelegateTest, ListenerMayDestroyTheDelegateDuringANotification) {
    auto owned = std::make_unique<VyrSpace::InterfaceDelegate<IListener>>();
    owned->AddListener(&a);
    owned->AddListener(&b);
    a.reaction = [&owned] { owned.reset(); };  // the popup that owns the list goes away
    // This pointer dangles once a has reset the owner, so nothing may use it after Invoke returns.
    // The expected b shows that the pass finishes even though the delegate is gone, so what it
    // walks must outlive the delegate.
    auto* raw = owned.get();
    raw->Invoke([](IListener& listener) { listener.OnEvent(); });
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
