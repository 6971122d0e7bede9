/*
 * Checks how Event keeps its listeners: Add returns a token that stands for that one listener,
 * Remove takes the token and clears it, and Invoke calls the listeners in the order they were
 * added. Callbacks may change the list during a raise.
 */
#include "engine/core/Event.h"

#include <gmock/gmock.h>

using engine::Event;
using engine::EventToken;

TEST(EventTest, RemovingATokenRemovesExactlyThatListener) {
  Event<int> scored;
  std::vector<std::string> heard;
  EventToken a = scored.Add([&](int v) { heard.push_back("a" + std::to_string(v)); });
  EventToken b = scored.Add([&](int v) { heard.push_back("b" + std::to_string(v)); });
  // The same callable added twice still has two identities.
  auto same = [&](int v) { heard.push_back("c" + std::to_string(v)); };
  EventToken c1 = scored.Add(same);
  EventToken c2 = scored.Add(same);

  EXPECT_TRUE(scored.Remove(b));
  EXPECT_FALSE(b) << "a removed token is cleared";
  EXPECT_FALSE(scored.Remove(b));
  EXPECT_TRUE(scored.Remove(c1));
  scored.Invoke(1);
  // Only one of the two equal listeners is left, so "c1" is heard once.
  EXPECT_THAT(heard, testing::ElementsAre("a1", "c1"));
  EXPECT_EQ(scored.Count(), 2u);
  (void)a;
  (void)c2;
}

TEST(EventTest, RaisingWithoutListenersDoesNothing) {
  Event<> empty;
  empty.Invoke();
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(EventTest, ListenersMayRemoveThemselvesAndAddOthersWhileRaised) {
  Event<> tick;
  int first = 0, added = 0;
  EventToken self;
  // The token is captured by reference because it gets its value only after Add has returned.
  self = tick.Add([&] {
    ++first;
    tick.Remove(self);
    tick.Add([&] { ++added; });
  });
  tick.Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(added, 0) << "a listener added while raising waits for the next raise";
  tick.Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(added, 1);
}
