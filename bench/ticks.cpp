// Runs 10,000 ticks of the module on the test fakes (a store of three accounts, 60 processes,
// level 3 so that every tick writes the log) and prints heap in use and open descriptors at
// the end of the first and of the last thousand ticks: any growth between them is a leak.

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "common/schedule_store.h"
#include "service/log_file.h"
#include "tests/service_support/fake_environment.h"

namespace {

struct Sample {
  size_t heap_bytes;
  long descriptors;
};

Sample Take() {
  long descriptors = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++descriptors;
  return Sample{mallinfo2().uordblks, descriptors};
}

}  // namespace

int main() {
  using namespace tavorin;
  using namespace tavorin::test;
  constexpr int kTicks = 10000;

  TempDir dir;
  FakeEnvironment fakes;
  fakes.registry.SetDword(store::kBaseKey, store::kDebugValue, 3);
  fakes.registry.SetString(store::kBaseKey, store::kPathValue, dir.AsAppPath());
  const char* const accounts[] = {"anna", "tom", "lea"};
  for (const char* account : accounts) {
    for (int day = 1; day <= 7; ++day) {
      fakes.registry.SetString(store::AccountKey(account), store::DayValueName(day), std::string(24, '0') + std::string(24, '1'));
    }
  }
  for (uint32_t id = 4; id < 4 + 60 * 4; id += 4) {
    fakes.processes.ids.push_back(id);
    fakes.processes.owners[id] = ProcessOwner{OwnerFailure::kNone, id % 8 == 0 ? "SYSTEM" : "tom"};
  }
  fakes.clock.now = LocalTime{2026, 12, 14, 1, 9, 5, 7, 0};  // forbidden for nobody: a morning slot

  TTavorin module{fakes.env};
  bool started = true;
  module.ServiceStart(started);

  Sample first{}, last{};
  const auto begin = std::chrono::steady_clock::now();
  for (int tick = 1; tick <= kTicks; ++tick) {
    module.Timer1Timer();
    fakes.accounts.calls.clear();  // the fake's record, not the module's state
    fakes.processes.queried.clear();
    fakes.registry.opened_masks.clear();
    if (tick == 1000) first = Take();
    if (tick == kTicks) last = Take();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

  std::printf("ticks: %d in %.2f s (%.1f us each)\n", kTicks, seconds, seconds * 1e6 / kTicks);
  std::printf("heap in use   after tick 1000: %zu bytes, after tick %d: %zu bytes, growth %lld\n", first.heap_bytes,
              kTicks, last.heap_bytes, static_cast<long long>(last.heap_bytes) - static_cast<long long>(first.heap_bytes));
  std::printf("descriptors   after tick 1000: %ld, after tick %d: %ld\n", first.descriptors, kTicks, last.descriptors);
  std::printf("log file: %ju bytes\n", static_cast<uintmax_t>(std::filesystem::file_size(module.AppPath + kLogFileName)));
  return 0;
}
