#include "vyrspace/tools/ActionWithCallBack.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace {

using Done = std::function<void()>;

class ActionWithCallBackTest : public ::testing::Test {
protected:
    // A listener that keeps its done callback to call it later.
    VyrSpace::ActionWithCallBack::NotifyWhenDone Deferred() {
        return [this](Done done) { pending.push_back(std::move(done)); };
    }
    static void AtOnce(Done done) { done(); }

    Engine::World world;
    VyrSpace::ActionWithCallBack& fanOut = world.CreateRoot("fan").AddComponent<VyrSpace::ActionWithCallBack>();
    std::vector<Done> pending;
    int actions = 0;
    Done action = [this] { ++actions; };
};

TEST_F(ActionWithCallBackTest, WithoutListenersTheActionRunsAtOnce) {
    fanOut.CallLiseners(action);
    EXPECT_EQ(actions, 1);
    fanOut.listeners = {nullptr};  // an empty entry is no listener
    fanOut.CallLiseners(action);
    EXPECT_EQ(actions, 2);
    fanOut.CallLiseners(nullptr);  // no action: nothing happens
}

TEST_F(ActionWithCallBackTest, RunsTheActionOnceEveryListenerIsDone) {
    fanOut.listeners = {&AtOnce, Deferred(), Deferred()};
    fanOut.CallLiseners(action);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(fanOut.callbackCalled(), 1);
    pending[1]();
    EXPECT_EQ(actions, 0);
    pending[0]();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(fanOut.callbackCalled(), 0);  // ready for the next round

    // The action ran and was cleared: late extra calls start a new count instead.
    pending[0]();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(fanOut.callbackCalled(), 1);
}

TEST_F(ActionWithCallBackTest, ANewCallReplacesThePendingActionAndKeepsTheCount) {
    fanOut.listeners = {Deferred(), Deferred()};
    fanOut.CallLiseners(action);
    pending[0]();
    int replacements = 0;
    fanOut.CallLiseners([&] { ++replacements; });
    EXPECT_EQ(fanOut.callbackCalled(), 1);
    pending[2]();  // the second done call overall completes the round
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(replacements, 1);
}

TEST_F(ActionWithCallBackTest, DoneCallsAfterTheComponentIsGoneDoNothing) {
    fanOut.listeners = {Deferred()};
    fanOut.CallLiseners(action);
    Engine::DestroyImmediate(fanOut.element());
    pending[0]();
    EXPECT_EQ(actions, 0);
}

}  // namespace
