/*
 * Checks the calling rules of events: handlers run in the order they subscribed, a raise works on
 * the list as it stood when the raise began, and removal matches receiver and member together.
 * Handlers append to one global log, and most tests compare that log with an expected sequence.
 * The later tests attach real scene components and ask the event registry which events still have
 * subscribers once the engine is gone. Events hold plain receiver pointers, so each test has to
 * leave its events empty.
 */
#include "engine/core/Engine.h"
#include "engine/events/StaticEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Shared by the handlers so that the order of calls across receivers can be seen. Tests that read
// it clear it first.
std::vector<std::string> gCalls;

struct Listener;
// Outlives each test while the listeners are locals, so a handler left behind would point at a
// dead object in the next test.
StaticEvent<int> gEvent{"Test.Event"};

// A receiver whose handlers can change the event while it is being raised.
struct Listener {
    std::string id;
    std::function<void(int)> during;  // runs inside the handler
    void OnEvent(int v) {
        // Logged before the hook runs, so anything a nested raise logs comes after this entry.
        gCalls.push_back(id + ":" + std::to_string(v));
        if (during) during(v);
    }
    void OnOther(int v) { gCalls.push_back(id + ".other:" + std::to_string(v)); }
    void OnConst(int v) const { gCalls.push_back(id + ".const:" + std::to_string(v)); }
};

struct EventCase {
    const char* name;
    // Sets up subscriptions on `a` and `b`, then the fixture raises 1 and then 2.
    std::function<void(Listener& a, Listener& b)> setup;
    std::vector<std::string> expected;
    std::size_t handlersAfter;  // the no-op handler included
};

class StaticEventRules : public ::testing::TestWithParam<EventCase> {
protected:
    void SetUp() override { gCalls.clear(); }
    // Runs after the listeners of the test body are gone. That is fine as long as nothing is
    // raised in between, since clearing the list calls no handler.
    void TearDown() override { gEvent.Clear(); }
};

TEST_P(StaticEventRules, Follows) {
    Listener a{"a", {}}, b{"b", {}};
    GetParam().setup(a, b);
    gEvent.Raise(1);
    gEvent.Raise(2);
    EXPECT_EQ(gCalls, GetParam().expected);
    EXPECT_EQ(gEvent.handlerCount(), GetParam().handlersAfter);
}

// The final number is the no-op handler plus the subscriptions left after both raises: two
// subscribed and none removed gives 3. The hooks capture listeners by reference, which works
// because both listeners live until the raises are over.
const EventCase kCases[] = {
    {"NoSubscriberCallsOnlyTheNoOp", [](Listener&, Listener&) {}, {}, 1},
    {"SubscriptionOrder",
     [](Listener& a, Listener& b) {
         // b goes first although a is declared first, so the expected order can only come from
         // subscribing.
         gEvent.Subscribe(&b, &Listener::OnEvent);
         gEvent.Subscribe(&a, &Listener::OnEvent);
     },
     {"b:1", "a:1", "b:2", "a:2"}, 3},
    {"TwiceSubscribedOnceRemovedStillRunsOnce",
     [](Listener& a, Listener&) {
         // The same pair is stored twice and one removal takes off one entry: 1 + 2 - 1 = 2
         // handlers.
         gEvent.Subscribe(&a, &Listener::OnEvent);
         gEvent.Subscribe(&a, &Listener::OnEvent);
         gEvent.Unsubscribe(&a, &Listener::OnEvent);
     },
     {"a:1", "a:2"}, 2},
    {"UnsubscribeOfUnknownPairChangesNothing",
     [](Listener& a, Listener& b) {
         gEvent.Subscribe(&a, &Listener::OnEvent);
         // Each of these two calls matches the stored pair only by half, first with the wrong
         // receiver and then with the wrong member, so neither removes anything.
         gEvent.Unsubscribe(&b, &Listener::OnEvent);
         gEvent.Unsubscribe(&a, &Listener::OnOther);
     },
     {"a:1", "a:2"}, 2},
    {"SameMemberOtherReceiverIsAnotherSubscription",
     [](Listener& a, Listener& b) {
         gEvent.Subscribe(&a, &Listener::OnEvent);
         gEvent.Subscribe(&b, &Listener::OnEvent);
         gEvent.Unsubscribe(&a, &Listener::OnEvent);
     },
     {"b:1", "b:2"}, 2},
    {"SameReceiverOtherMemberIsAnotherSubscription",
     [](Listener& a, Listener&) {
         gEvent.Subscribe(&a, &Listener::OnEvent);
         gEvent.Subscribe(&a, &Listener::OnOther);
         gEvent.Unsubscribe(&a, &Listener::OnEvent);
     },
     {"a.other:1", "a.other:2"}, 2},
    {"ConstMemberHandler",
     [](Listener& a, Listener&) { gEvent.Subscribe(&a, &Listener::OnConst); },
     {"a.const:1", "a.const:2"}, 2},
    {"AddedDuringRaiseRunsFromTheNextRaise",
     [](Listener& a, Listener& b) {
         gEvent.Subscribe(&a, &Listener::OnEvent);
         a.during = [&b](int v) {
             // Without the test for 1, the second raise would subscribe b again and the count
             // would be 4. During raise 1 the list in use does not hold b yet, so b is first
             // called with 2.
             if (v == 1) gEvent.Subscribe(&b, &Listener::OnEvent);
         };
     },
     {"a:1", "a:2", "b:2"}, 3},
    {"RemovedDuringRaiseStillRunsInThatRaise",
     [](Listener& a, Listener& b) {
         gEvent.Subscribe(&a, &Listener::OnEvent);
         gEvent.Subscribe(&b, &Listener::OnEvent);
         a.during = [&b](int v) {
             // b is still called in the raise that removed it. A receiver must therefore stay
             // alive until the running raise ends, even after it has unsubscribed.
             if (v == 1) gEvent.Unsubscribe(&b, &Listener::OnEvent);
         };
     },
     {"a:1", "b:1", "a:2"}, 2},
    {"RemovingItselfDuringRaise",
     [](Listener& a, Listener& b) {
         gEvent.Subscribe(&a, &Listener::OnEvent);
         gEvent.Subscribe(&b, &Listener::OnEvent);
         // Needs no test of the value: after the first call a is no longer subscribed, so the hook
         // runs once. b must not be skipped when the entry before it goes away.
         a.during = [&a](int) { gEvent.Unsubscribe(&a, &Listener::OnEvent); };
     },
     {"a:1", "b:1", "b:2"}, 2},
    {"NestedRaiseCompletesInsideTheOuterOne",
     [](Listener& a, Listener& b) {
         gEvent.Subscribe(&a, &Listener::OnEvent);
         gEvent.Subscribe(&b, &Listener::OnEvent);
         a.during = [](int v) {
             // The test for 1 stops the recursion, since the inner raise passes 10. The log shows
             // a:1, then the whole inner raise as a:10 and b:10, and only then the outer raise
             // moving on to b:1.
             if (v == 1) gEvent.Raise(10);
         };
     },
     {"a:1", "a:10", "b:10", "b:1", "a:2", "b:2"}, 3},
};

INSTANTIATE_TEST_SUITE_P(Cases, StaticEventRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StaticEvent, CarriesItsName) { EXPECT_EQ(gEvent.name(), "Test.Event"); }

TEST(PerObjectEvent, FollowsTheSameRules) {
    gCalls.clear();
    Event<int> peeled;
    Listener a{"a", {}};
    // A new event already counts one handler, the no-op.
    EXPECT_EQ(peeled.handlerCount(), 1u);
    peeled.Subscribe(&a, &Listener::OnEvent);
    peeled.Subscribe(&a, &Listener::OnEvent);
    peeled.Unsubscribe(&a, &Listener::OnEvent);
    peeled.Raise(5);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:5"}));
}

void FreeHandler(int v) { gCalls.push_back("free:" + std::to_string(v)); }

TEST(StaticEvent, FreeFunctionHandlers) {
    gCalls.clear();
    gEvent.Subscribe(&FreeHandler);
    gEvent.Raise(3);
    // Also leaves the shared event empty, as this test has no fixture to clear it.
    gEvent.Unsubscribe(&FreeHandler);
    gEvent.Raise(4);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"free:3"}));
}

// A scene component that follows the convention: subscribe when created, unsubscribe when destroyed.
struct StageListener : Component {
    // One event for the whole class, so the listeners of a scene share it.
    static inline StaticEvent<int, bool> StageFinished{"TestStages.StageFinished"};
    int received = 0;
    void OnStageFinished(int, bool) { ++received; }
    void Awake() override { StageFinished.Subscribe(this, &StageListener::OnStageFinished); }
    // Must name the same receiver and member as Awake did, or nothing is removed.
    void OnDestroy() override { StageFinished.Unsubscribe(this, &StageListener::OnStageFinished); }
};

// A component that forgets to unsubscribe: the leak check must name its event.
struct Forgetful : Component {
    static inline StaticEvent<> Ping{"TestForgetful.Ping"};
    void OnPing() {}
    void Awake() override { Ping.Subscribe(this, &Forgetful::OnPing); }
};

TEST(StaticEventRegistry, TornDownSceneLeavesOnlyNoOpHandlers) {
    {
        Engine engine;
        engine.RegisterScene("main", [](Scene& s) {
            for (int i = 0; i < 3; ++i) s.CreateObject("listener").AddComponent<StageListener>();
        });
        engine.LoadScene("main", true);
        engine.Frame(1.0 / 60);
        // Three listeners and the no-op.
        EXPECT_EQ(StageListener::StageFinished.handlerCount(), 4u);
        StageListener::StageFinished.Raise(1, true);
    }
    // Checked after the block because the engine's destruction is what runs OnDestroy. The query
    // is not limited to this test's event, so a subscription left by an earlier test would show up
    // here too.
    EXPECT_TRUE(StaticEventBase::EventsWithSubscribers().empty());
}

TEST(StaticEventRegistry, NamesTheEventALeakyComponentLeftBehind) {
    {
        Engine engine;
        engine.RegisterScene("main", [](Scene& s) { s.CreateObject("f").AddComponent<Forgetful>(); });
        engine.LoadScene("main", true);
    }
    EXPECT_EQ(StaticEventBase::EventsWithSubscribers(), (std::vector<std::string_view>{"TestForgetful.Ping"}));
    // The handler still points at a destroyed component. Clearing it keeps a later raise from
    // calling it and later registry checks from listing this event.
    Forgetful::Ping.Clear();
}

}  // namespace
}  // namespace engine
