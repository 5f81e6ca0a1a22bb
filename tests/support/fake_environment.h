#pragma once
// Every system interface of the service module, faked, and the module built on them.

#include <gtest/gtest.h>

#include "Unit1.h"
#include "fake_accounts.h"
#include "fake_clock.h"
#include "fake_file_system.h"
#include "fake_locale.h"
#include "fake_power.h"
#include "fake_processes.h"
#include "memory_registry.h"
#include "temp_dir.h"

namespace tavorin::test {

struct FakeEnvironment {
  MemoryRegistry registry;
  FakeClock clock;
  FakeLocale locale;
  FakeFileSystem files;
  FakeProcesses processes;
  FakeAccounts accounts;
  FakePower power;
  ServiceEnvironment env{registry, clock, locale, files, processes, accounts, power};
};

/// A fixture with a module on fakes whose log folder is a fresh TempDir.
class ServiceTest : public ::testing::Test {
 protected:
  ServiceTest() { module.AppPath = dir.AsAppPath(); }

  std::string LogPath() const { return dir.AsAppPath() + "debug_tavorin.log"; }

  TempDir dir;
  FakeEnvironment fakes;
  TTavorin module{fakes.env};
};

}  // namespace tavorin::test
