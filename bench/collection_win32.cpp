// The CPU time of one CollectLoggedOnUsers on the running system next to its floor, a loop
// that makes every system call the collection makes per process, in the same order, and
// nothing else. For reference, a bare loop that only lists the processes and reads each
// one's token user, and that loop with one of the two further steps each (the module-list
// test, the account-name lookup), show what each step costs. Under Wine much of the work
// is done by the Wine server, another process, so the wall time is printed too.
//   collection_win32 [RUNS]   (200 by default)

#include <windows.h>
#include <psapi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>

#include "platform/system/scoped_handle_win32.h"
#include "service/Unit1.h"
#include "service/service_environment_win32.h"

namespace {

using tavorin::ScopedKernelHandle;

struct ExtraSteps {
  bool read_modules = false;
  bool look_up_account = false;
};

/// The processes whose token user was read (and, with the lookup, named); the bare loop when
/// no extra step is asked for, the floor with both.
size_t OwnerLoop(ExtraSteps extra) {
  DWORD ids[1024];
  DWORD bytes = 0;
  if (!K32EnumProcesses(ids, sizeof(ids), &bytes)) return 0;
  size_t read = 0;
  for (DWORD i = 0; i < bytes / sizeof(DWORD); ++i) {
    if (ids[i] == 0) continue;
    ScopedKernelHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ids[i]));
    if (!process) continue;
    if (extra.read_modules) {
      HMODULE module = nullptr;
      DWORD module_bytes = 0;
      if (!EnumProcessModules(process.Get(), &module, sizeof(module), &module_bytes)) continue;
    }
    ScopedKernelHandle token;
    if (!OpenProcessToken(process.Get(), TOKEN_QUERY, token.Receive())) continue;
    DWORD length = 0;
    if (!GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &length) &&
        GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
      continue;
    }
    std::unique_ptr<BYTE[]> block(new (std::nothrow) BYTE[length]());
    if (!block || !GetTokenInformation(token.Get(), TokenUser, block.get(), length, &length)) continue;
    if (extra.look_up_account) {
      char name[128];
      char domain[128];
      DWORD name_size = sizeof(name);
      DWORD domain_size = sizeof(domain);
      SID_NAME_USE use;
      const auto* user = reinterpret_cast<const TOKEN_USER*>(block.get());
      if (!LookupAccountSidA(nullptr, user->User.Sid, name, &name_size, domain, &domain_size, &use)) continue;
    }
    ++read;
  }
  return read;
}

uint64_t Ticks100ns(const FILETIME& t) { return (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime; }

/// User plus kernel time of the calling thread, in seconds.
double ThreadCpuSeconds() {
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  return (Ticks100ns(kernel) + Ticks100ns(user)) * 1e-7;
}

double WallSeconds() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Candidate {
  const char* name;
  std::function<void()> run;
  double cpu = 0;
  double wall = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 200;
  // Runs of one candidate in a row; the candidates take turns, so that drift hits all alike.
  constexpr int kBlock = 10;

  tavorin::Win32ServiceEnvironment system;
  tavorin::TTavorin module(system.env);

  Candidate candidates[] = {
      {"bare loop (EnumProcesses, OpenProcess, OpenProcessToken, GetTokenInformation x2)",
       [] { OwnerLoop({}); }},
      {"bare loop + EnumProcessModules", [] { OwnerLoop({.read_modules = true}); }},
      {"bare loop + LookupAccountSidA", [] { OwnerLoop({.look_up_account = true}); }},
      {"floor: every call, in order (bare loop + both)",
       [] { OwnerLoop({.read_modules = true, .look_up_account = true}); }},
      {"CollectLoggedOnUsers", [&module] { module.CollectLoggedOnUsers(); }},
  };
  for (Candidate& c : candidates) c.run();  // warm-up: first calls load and cache

  for (int done = 0; done < runs; done += kBlock) {
    const int block = runs - done < kBlock ? runs - done : kBlock;
    for (Candidate& c : candidates) {
      const double cpu = ThreadCpuSeconds();
      const double wall = WallSeconds();
      for (int i = 0; i < block; ++i) c.run();
      c.cpu += ThreadCpuSeconds() - cpu;
      c.wall += WallSeconds() - wall;
    }
  }

  DWORD ids[1024];
  DWORD bytes = 0;
  K32EnumProcesses(ids, sizeof(ids), &bytes);
  std::printf("processes: %lu listed, %zu with a readable token user, %zu owners collected\n",
              static_cast<unsigned long>(bytes / sizeof(DWORD)), OwnerLoop({}), module.LoggedOnUsers.size());
  std::printf("runs: %d of each, in turns of %d\n", runs, kBlock);
  std::printf("%-80s %10s %10s\n", "per run", "CPU ms", "wall ms");
  for (const Candidate& c : candidates) {
    std::printf("%-80s %10.3f %10.3f\n", c.name, c.cpu * 1e3 / runs, c.wall * 1e3 / runs);
  }
  const Candidate& bare = candidates[0];
  const Candidate& floor = candidates[3];
  const Candidate& collection = candidates[4];
  std::printf("CollectLoggedOnUsers / floor: CPU %.2f x, wall %.2f x (goal: at most 1.1 x)\n",
              collection.cpu / floor.cpu, collection.wall / floor.wall);
  std::printf("CollectLoggedOnUsers / bare loop (reference): CPU %.2f x, wall %.2f x\n", collection.cpu / bare.cpu,
              collection.wall / bare.wall);
  return 0;
}
