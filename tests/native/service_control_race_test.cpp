// Control requests from a dispatcher thread while runs of the service thread start and end,
// on real threads. A request that arrives as a run ends is served or dropped; it never
// reaches a runner or a port that the service main thread has destroyed. Built under the
// address sanitizer where the compiler has it, which reports any such post.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/service/service_thread.h"

namespace tavorin::test {
namespace {

constexpr int kRuns = 1000;

std::atomic<int> destroyed_ports{0};

/// Waits until `done` or, at most, until `limit` has passed.
template <typename Done>
void WaitAWhileFor(Done done, std::chrono::microseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

/// A request queue on which the service thread really waits. Its destruction while a post
/// is still inside it is the fault looked for, so the destructor checks for one.
class ThreadedPort : public ServiceThreadPort {
 public:
  ~ThreadedPort() override {
    EXPECT_EQ(posts_inside_.load(), 0) << "the port goes while a post is inside it";
    ++destroyed_ports;
  }

  /// Once per run: the next post waits inside the port until the port goes (or a millisecond
  /// has passed), and this returns when that post has begun. The run then ends under the
  /// post, and its end has to wait until the post is done.
  void HoldTheNextPost() {
    if (std::exchange(hold_asked_, true)) return;
    hold_next_ = true;
    WaitAWhileFor([this] { return held_post_began_.load(); }, std::chrono::milliseconds(100));
  }

  bool NextRequest(bool wait, uint32_t& code) override {
    std::unique_lock lock(lock_);
    if (wait) queued_.wait(lock, [this] { return !requests_.empty(); });
    if (requests_.empty()) return false;
    code = requests_.front();
    requests_.pop_front();
    return true;
  }

  void PostControl(uint32_t code) override {
    ++posts_inside_;
    if (hold_next_.exchange(false)) {
      held_post_began_ = true;
      const int destroyed = destroyed_ports;
      WaitAWhileFor([destroyed] { return destroyed_ports != destroyed; }, std::chrono::milliseconds(1));
    }
    {
      std::lock_guard lock(lock_);
      requests_.push_back(code);
    }
    queued_.notify_one();
    --posts_inside_;
  }

  void ReportStatus(ServiceState, uint32_t, uint32_t) override {}
  void LogError(const std::string& text) override { ADD_FAILURE() << text; }

 private:
  std::mutex lock_;
  std::condition_variable queued_;
  std::deque<uint32_t> requests_;
  std::atomic<int> posts_inside_{0};
  bool hold_asked_ = false;  // on the service thread only
  std::atomic<bool> hold_next_{false};
  std::atomic<bool> held_post_began_{false};
};

class RacingModule : public ServiceModule {
 public:
  RacingModule() : ServiceModule(ServiceSettings{"Racing", "Racing"}) {}

  ThreadedPort* port = nullptr;  // the current run's
  std::atomic<int> executes_ended{0};

  void ServiceStart(bool&) override {}
  void ServiceExecute() override {
    ServiceThreadOf().ProcessRequests(true);
    ++executes_ended;
  }
  void ServiceStop(bool&) override { port->HoldTheNextPost(); }
  void ServiceShutdown() override {}
  ControlHandlerFunction GetControlHandler() override { return nullptr; }
};

TEST(ServiceControlRace, ControlsDuringTheEndOfEachRunAreServedOrDropped) {
  RacingModule module;
  std::atomic<bool> done{false};
  // Interrogations with a stop now and then, as the control manager may send them; every
  // run ends at a stop, and the posts go on through its end and the next run's start.
  std::thread dispatcher([&] {
    for (uint32_t n = 0; !done; ++n) {
      module.Controller(n % 4 == 0 ? kControlStop : kControlInterrogate);
      std::this_thread::yield();  // lets the service thread at the lock between posts
    }
  });
  // The runs and their teardowns one after another on this thread, as the service main
  // thread tears down right after the service thread's run; on the heap, so that the
  // sanitizer sees them freed at once.
  for (int run = 0; run < kRuns; ++run) {
    auto port = std::make_unique<ThreadedPort>();
    auto runner = std::make_unique<ServiceThreadRunner>(module, *port);
    module.port = port.get();
    runner->Run();
    runner.reset();
    port.reset();
  }
  done = true;
  dispatcher.join();
  EXPECT_EQ(module.executes_ended.load(), kRuns);
}

}  // namespace
}  // namespace tavorin::test
