// The timer's window under Wine: ticks on the thread that made it, switched from another
// thread, the first tick an interval after switching on, and a failing tick going to the
// exception handler while the timer goes on.

#include "platform/system/timer_win32.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/system/exception_router_win32.h"

namespace tavorin {
namespace {

using Clock = std::chrono::steady_clock;

/// Runs the calling thread's messages until `done` or the deadline.
template <typename Done>
bool PumpUntil(Done done, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
  return true;
}

TEST(Win32TimerTest, TicksOnItsOwnThreadWhenSwitchedFromAnother) {
  std::vector<std::string> handled;
  SetExceptionHandler([&](const CaughtException& caught) { handled.push_back(caught.message); });

  Timer timer;
  timer.SetInterval(300);
  std::vector<DWORD> tick_threads;
  std::vector<Clock::time_point> tick_times;
  timer.SetOnTimer([&] {
    tick_threads.push_back(GetCurrentThreadId());
    tick_times.push_back(Clock::now());
    if (tick_threads.size() == 2) throw std::runtime_error("tick broke");
  });

  Clock::time_point switched_on;
  bool on_done = false;
  std::thread other([&] {
    switched_on = Clock::now();
    timer.SetEnabled(true);
    on_done = true;
  });
  ASSERT_TRUE(PumpUntil([&] { return tick_threads.size() >= 3; }, std::chrono::seconds(10)));
  other.join();
  EXPECT_TRUE(on_done);

  for (DWORD id : tick_threads) EXPECT_EQ(id, GetCurrentThreadId());
  // Not at once: the first tick comes about an interval after the switch.
  EXPECT_GE(tick_times.front() - switched_on, std::chrono::milliseconds(250));
  EXPECT_EQ(handled, std::vector<std::string>{"tick broke"});

  bool off_done = false;
  std::thread off([&] {
    timer.SetEnabled(false);
    off_done = true;
  });
  ASSERT_TRUE(PumpUntil([&] { return off_done; }, std::chrono::seconds(5)));
  off.join();
  const size_t ticks = tick_threads.size();
  PumpUntil([] { return false; }, std::chrono::milliseconds(700));
  EXPECT_EQ(tick_threads.size(), ticks);
  EXPECT_FALSE(timer.Enabled());
  SetExceptionHandler(nullptr);
}

TEST(Win32TimerTest, TimerWithoutDriverKeepsItsSettingOnly) {
  Timer timer;
  timer.SetEnabled(true);
  timer.SetDriver(nullptr);
  EXPECT_TRUE(timer.Enabled());
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Enabled());
}

}  // namespace
}  // namespace tavorin
