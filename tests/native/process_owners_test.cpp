#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "tests/service_support/fake_environment.h"

namespace tavorin::test {
namespace {

class ProcessOwnersTest : public ServiceTest {
 protected:
  void AddProcess(uint32_t id, const std::string& owner) {
    fakes.processes.ids.push_back(id);
    fakes.processes.owners[id] = ProcessOwner{OwnerFailure::kNone, owner};
  }
  void AddFailingProcess(uint32_t id, OwnerFailure failure) {
    fakes.processes.ids.push_back(id);
    fakes.processes.owners[id] = ProcessOwner{failure, ""};
  }
};

using Names = std::vector<std::string>;

TEST_F(ProcessOwnersTest, KeepsEachOwnerOnceInFirstSeenFormAndOrder) {
  AddProcess(4, "Anna");
  AddProcess(8, "SYSTEM");
  AddProcess(12, "anna");
  AddProcess(16, "Bert");
  AddProcess(20, "System");
  AddProcess(24, "ANNA");
  module.CollectLoggedOnUsers();
  EXPECT_EQ(module.LoggedOnUsers, (Names{"Anna", "SYSTEM", "Bert"}));
}

TEST_F(ProcessOwnersTest, SkipsTheIdleProcessAndFailingProcesses) {
  AddProcess(0, "Idle");
  AddFailingProcess(4, OwnerFailure::kOpenProcess);
  AddProcess(8, "Anna");
  module.DebugLevel = 4;
  module.CollectLoggedOnUsers();
  EXPECT_EQ(module.LoggedOnUsers, (Names{"Anna"}));
  EXPECT_EQ(fakes.processes.queried, (std::vector<uint32_t>{4, 8}));
}

TEST_F(ProcessOwnersTest, EachCollectionReplacesThePreviousOwners) {
  AddProcess(4, "Anna");
  AddProcess(8, "Bert");
  module.CollectLoggedOnUsers();
  fakes.processes.ids = {8, 12};
  fakes.processes.owners[12] = ProcessOwner{OwnerFailure::kNone, "Carl"};
  module.CollectLoggedOnUsers();
  EXPECT_EQ(module.LoggedOnUsers, (Names{"Bert", "Carl"}));
}

TEST_F(ProcessOwnersTest, FailingProcessListKeepsThePreviousOwnersAndLogsNothing) {
  AddProcess(4, "Anna");
  module.CollectLoggedOnUsers();
  fakes.processes.list_fails = true;
  fakes.processes.owners[4] = ProcessOwner{OwnerFailure::kNone, "Bert"};
  module.DebugLevel = 4;
  module.CollectLoggedOnUsers();
  EXPECT_EQ(module.LoggedOnUsers, (Names{"Anna"}));
  EXPECT_TRUE(module.LogLines.empty());
}

TEST_F(ProcessOwnersTest, ExaminesAtMostTheFirst1024Ids) {
  for (uint32_t id = 1; id <= 1500; ++id) AddProcess(id, "user" + std::to_string(id));
  module.CollectLoggedOnUsers();
  ASSERT_EQ(fakes.processes.queried.size(), 1024u);
  EXPECT_EQ(fakes.processes.queried.back(), 1024u);
  EXPECT_EQ(module.LoggedOnUsers.size(), 1024u);
}

TEST_F(ProcessOwnersTest, EachFailingStepLogsItsMessageOnlyWhenItsGateIsOpen) {
  struct Step {
    OwnerFailure failure;
    const char* message;  // null: never logged
    int lowest_level;     // the least level that logs it
  };
  const Step steps[] = {
      {OwnerFailure::kOpenProcess, "ERROR:Not possible to open process", 4},
      {OwnerFailure::kReadModules, "ERROR:Not possible to read process modules", 4},
      {OwnerFailure::kOpenToken, "ERROR:Not possible to open token", 4},
      {OwnerFailure::kSizeQuery, nullptr, 0},
      {OwnerFailure::kReadTokenUser, "ERROR:Not possible to read user account structure from token", 4},
      {OwnerFailure::kLookupAccount, "ERROR:Not possible to get account name", 2},
  };
  for (const Step& step : steps) {
    for (int32_t level : {0, 1, 2, 3, 4, 9, -4}) {
      SCOPED_TRACE(testing::Message() << "failure " << static_cast<int>(step.failure) << " level " << level);
      module.LogLines.clear();
      module.DebugLevel = level;
      fakes.processes.owners[7] = ProcessOwner{step.failure, ""};
      std::string name = "stale";
      EXPECT_FALSE(module.GetProcessOwner(7, name));
      EXPECT_EQ(name, "");
      const bool logged = step.message != nullptr && std::abs(level) >= step.lowest_level;
      EXPECT_EQ(BufferedMessages(), logged ? Names{step.message} : Names{});
    }
  }
}

TEST_F(ProcessOwnersTest, GetProcessOwnerGivesTheOwnersName) {
  AddProcess(7, "Anna");
  module.DebugLevel = 4;
  std::string name;
  EXPECT_TRUE(module.GetProcessOwner(7, name));
  EXPECT_EQ(name, "Anna");
  EXPECT_TRUE(module.LogLines.empty());
}

}  // namespace
}  // namespace tavorin::test
