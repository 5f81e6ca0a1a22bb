// What the editor saves, the service reads: both programs' code over the one real store.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "editor/Unit1.h"
#include "platform/system/registry_win32.h"
#include "service/Unit1.h"
#include "tests/editor_support/fake_editor.h"
#include "tests/service_support/fake_environment.h"
#include "tests/wine/test_store.h"

namespace tavorin::test {
namespace {

TEST(StoreSharedWin32Test, TheServiceReadsTheSavedScheduleAsTheSameDayStrings) {
  TestStore store;
  if (store.WasThere()) GTEST_SKIP() << "the prefix holds a store of its own";
  Win32Registry registry;

  EditorFakes editor_fakes;
  EditorEnvironment editor_env{registry, editor_fakes.accounts, editor_fakes.messages, editor_fakes.files, editor_fakes.versions, editor_fakes.shell, kFakeProgramPath};
  TForm1 form(editor_env);
  std::vector<std::string> week;
  for (int day = 1; day <= 7; ++day) {
    std::string text;
    // Slot plus day divisible by 5 makes each day distinct; day 1 has ones at slots 4, 9, 14 and
    // so on.
    for (int slot = 0; slot < 48; ++slot) text += (slot + day) % 5 == 0 ? '1' : '0';
    week.push_back(text);
  }
  // Row 0 of all ones is not one of the days that the service reads; rows 1 to 7 hold the week.
  FillSchedule(form.Schedule, {std::string(48, '1'), week[0], week[1], week[2], week[3], week[4], week[5], week[6]});
  form.SaveUserSchedule("Anna");
  form.ResetScheduleData();
  // A schedule with every flag reset is still saved, so Bert is listed as restricted with seven
  // all-zero days.
  form.SaveUserSchedule("Bert");  // all allowed: still a restricted account

  FakeEnvironment service_fakes;
  ServiceEnvironment service_env{registry,        service_fakes.clock,    service_fakes.locale, service_fakes.files,
                                 service_fakes.processes, service_fakes.accounts, service_fakes.power};
  TTavorin module(service_env);
  module.LoadConfiguration();
  EXPECT_EQ(module.RestrictedUsers, (std::vector<std::string>{"Anna", "Bert"}));
  // Each account's days come back as the very strings the editor wrote.
  EXPECT_EQ(module.UserDays, (std::vector<std::vector<std::string>>{week, std::vector<std::string>(7, std::string(48, '0'))}));

  form.RemoveUserSchedule("Anna");
  // A fresh load no longer sees the removed account.
  module.LoadConfiguration();
  EXPECT_EQ(module.RestrictedUsers, std::vector<std::string>{"Bert"});
}

}  // namespace
}  // namespace tavorin::test
