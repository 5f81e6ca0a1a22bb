#pragma once
// Every system interface of the service module, faked, and the module built on them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "service/Unit1.h"
#include "service/log_file.h"
#include "tests/support/fake_accounts.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/fake_locale.h"
#include "tests/support/fake_power.h"
#include "tests/support/fake_processes.h"
#include "tests/support/memory_registry.h"
#include "tests/support/temp_dir.h"

namespace tavorin::test {

/// A log line without its time stamp.
inline std::string StripStamp(const std::string& line) {
  const size_t end = line.find(" ] ");
  return end == std::string::npos ? line : line.substr(end + 3);
}

/// The messages still in a module's buffer, without their time stamps.
inline std::vector<std::string> BufferedMessages(const TTavorin& module) {
  std::vector<std::string> messages;
  for (const std::string& line : module.LogLines) messages.push_back(StripStamp(line));
  return messages;
}

/// The messages that a module has logged, without their time stamps: those in its log file
/// first, then those still buffered.
inline std::vector<std::string> LoggedMessages(const TTavorin& module) {
  std::vector<std::string> messages;
  const std::string file = ReadFileBytes(module.AppPath + kLogFileName);
  for (size_t start = 0; start < file.size();) {
    size_t end = file.find("\r\n", start);
    if (end == std::string::npos) end = file.size();
    messages.push_back(StripStamp(file.substr(start, end - start)));
    start = end + 2;
  }
  for (std::string& message : BufferedMessages(module)) messages.push_back(std::move(message));
  return messages;
}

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

/// A module on fakes whose log folder is a fresh TempDir.
struct ModuleOnFakes {
  ModuleOnFakes() { module.AppPath = dir.AsAppPath(); }

  std::string LogPath() const { return dir.AsAppPath() + kLogFileName; }
  std::vector<std::string> LoggedMessages() const { return test::LoggedMessages(module); }
  std::vector<std::string> BufferedMessages() const { return test::BufferedMessages(module); }

  TempDir dir;
  FakeEnvironment fakes;
  TTavorin module{fakes.env};
};

/// A fixture with a module on fakes.
class ServiceTest : public ::testing::Test, public ModuleOnFakes {};

}  // namespace tavorin::test
