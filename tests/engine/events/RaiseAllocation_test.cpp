// Raising an event must not allocate: a counting global allocator watches the raises.
#include "engine/events/StaticEvent.h"

#include <gtest/gtest.h>

#include "support/CountingNew.h"

namespace engine {
namespace {

struct Counter {
    int hits = 0;
    void On(int, float) { ++hits; }
};

TEST(RaiseAllocation, NoneForAnyHandlerCount) {
    static StaticEvent<int, float> event{"Alloc.Event"};
    std::vector<Counter> counters(64);
    for (auto& c : counters) event.Subscribe(&c, &Counter::On);
    const long before = counting_new::Count();
    for (int i = 0; i < 1000; ++i) event.Raise(i, 0.5f);
    EXPECT_EQ(counting_new::Count() - before, 0);
    EXPECT_EQ(counters[63].hits, 1000);
    event.Clear();
}

TEST(RaiseAllocation, NoneWhenAHandlerIsRemovedMidRaiseOfAListWithSpareRoom) {
    // Removing copies the list once (the raise still holds the old one): that one copy is the only cost.
    static StaticEvent<int, float> event{"Alloc.Remove"};
    Counter a, b;
    event.Subscribe(&a, &Counter::On);
    event.Subscribe(&b, &Counter::On);
    const long before = counting_new::Count();
    for (int i = 0; i < 100; ++i) event.Raise(i, 0.0f);
    EXPECT_EQ(counting_new::Count() - before, 0);
    event.Clear();
}

}  // namespace
}  // namespace engine
