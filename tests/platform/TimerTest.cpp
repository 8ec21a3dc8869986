// Timers under the virtual clock: order of ticks, restarts, self-disabling handlers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/VirtualClock.h"
#include "platform/Timer.h"

namespace {

// Runs timers on a virtual clock that moves only when a test calls Advance or Step, so no test
// waits in real time. Timers built by Make write their name and the clock's time to a shared log,
// and the tests compare that log with ticks worked out by hand.
class TimerTest : public ::testing::Test {
 protected:
  // Leaves the timer disabled, so the test decides when its count begins. The handler keeps a
  // reference to the timer, which must outlive any tick.
  void Make(Timer& timer, const std::string& name, int interval) {
    timer.SetName(name);
    timer.Attach(clock);
    timer.SetInterval(interval);
    timer.OnTimer = [this, &timer] {
      log.push_back(timer.Name() + "@" + std::to_string(clock.Now()));
    };
  }
  VirtualClock clock;
  std::vector<std::string> log;
};

TEST_F(TimerTest, EnabledTimersFireInTimeOrder) {
  Timer a, b, c;
  Make(a, "a", 650);
  Make(b, "b", 600);
  Make(c, "c", 1300);
  a.SetEnabled(true);
  b.SetEnabled(true);
  c.SetEnabled(true);
  clock.Advance(1300);
  // At 1300 two ticks fall together, the second of a and the first of c, and a comes first. The
  // end of the advance is included.
  EXPECT_EQ(log, (std::vector<std::string>{"b@600", "a@650", "b@1200", "a@1300", "c@1300"}));
}

TEST_F(TimerTest, DisabledOrWithoutIntervalNeverTicks) {
  Timer a, zero;
  Make(a, "a", 100);
  Make(zero, "zero", 0);
  zero.SetEnabled(true);
  clock.Advance(1000);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(zero.Enabled());
}

TEST_F(TimerTest, TimerEnabledInsideATickFiresOneFullIntervalLater) {
  Timer first, second;
  Make(first, "first", 1300);
  Make(second, "second", 650);
  // Replaces the handler set by Make; second keeps its own.
  first.OnTimer = [&] {
    log.push_back("first@" + std::to_string(clock.Now()));
    first.SetEnabled(false);
    second.SetEnabled(true);
  };
  first.SetEnabled(true);
  clock.Advance(3000);
  // second counts from the tick that enabled it: 1300 + 650 = 1950, then 2600. The next, 3250, is
  // past the end.
  EXPECT_EQ(log, (std::vector<std::string>{"first@1300", "second@1950", "second@2600"}));
}

TEST_F(TimerTest, NewIntervalOnARunningTimerRestartsItsCount) {
  Timer t;
  Make(t, "t", 1000);
  t.SetEnabled(true);
  clock.Advance(700);
  t.SetInterval(500);
  clock.Advance(1000);
  // The count begins again at 700, giving 700 + 500 = 1200; the old interval would have ticked at
  // 1000.
  EXPECT_EQ(log, (std::vector<std::string>{"t@1200", "t@1700"}));
}

TEST_F(TimerTest, ReEnablingStartsAFullInterval) {
  Timer t;
  Make(t, "t", 1000);
  t.SetEnabled(true);
  clock.Advance(900);
  t.SetEnabled(false);
  t.SetEnabled(true);
  clock.Advance(1000);
  // Off and on at 900 throws away the time already counted: 900 + 1000 = 1900.
  EXPECT_EQ(log, (std::vector<std::string>{"t@1900"}));
}

TEST_F(TimerTest, HandlerThatDisablesItsTimerGetsNoFurtherTick) {
  Timer t;
  Make(t, "t", 200);
  int ticks = 0;
  t.OnTimer = [&] {
    if (++ticks == 3) t.SetEnabled(false);
  };
  t.SetEnabled(true);
  clock.Advance(10000);
  // The third tick comes at 600; the rest of the advance had room for 47 more.
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(t.Enabled());
  EXPECT_EQ(clock.Running(), 0);
}

TEST_F(TimerTest, ALongAdvanceFiresEachTickOnceAtItsTime) {
  Timer t;
  Make(t, "t", 1000);
  t.SetEnabled(true);
  clock.Advance(3500);
  EXPECT_EQ(log, (std::vector<std::string>{"t@1000", "t@2000", "t@3000"}));
  // The clock ends where it was sent, not at the last tick.
  EXPECT_EQ(clock.Now(), 3500);
}

TEST_F(TimerTest, StepMovesToTheNextTick) {
  Timer t;
  Make(t, "t", 650);
  // With no timer running there is nothing to move to.
  EXPECT_FALSE(clock.Step());
  t.SetEnabled(true);
  EXPECT_TRUE(clock.Step());
  EXPECT_EQ(clock.Now(), 650);
}

}  // namespace
