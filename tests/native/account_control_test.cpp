/*
 * Tests the service module's account blocking and shutdown on the fakes of ServiceTest.
 * SetAccountBlocked must make one call, with logon hours of all 0x00 to block or all 0xFF to
 * unblock, and log its outcome through gate 2. ShutdownComputer is checked by the order of the
 * fake power API's events, by the lines left buffered, and by the log file's content when the
 * power-off is requested.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "tests/service_support/fake_environment.h"

namespace tavorin::test {
namespace {

class AccountControlTest : public ServiceTest {
 protected:
  // Logon hours with every byte set to `byte`: 0x00 for a blocked account, 0xFF for an open one.
  LogonHours Filled(uint8_t byte) {
    LogonHours hours;
    hours.fill(byte);
    return hours;
  }
};

using Names = std::vector<std::string>;

TEST_F(AccountControlTest, WritesNoHoursOrAllHoursAndLogsTheOutcomeAtGateTwo) {
  struct Case {
    bool blocked;
    bool known;
    int32_t level;
    uint8_t byte;
    const char* message;  // null: nothing logged
  };
  // Level -3 logs because -3 / 2 is -1, while level 1 does not because 1 / 2 is 0. An unknown
  // account still gets its one call, but logs the failure message in place of the success one.
  const Case cases[] = {
      {true, true, 2, 0x00, "User account successfully blocked: Anna"},
      {false, true, 2, 0xFF, "User account successfully unblocked: Anna"},
      {true, false, 2, 0x00, "ERROR: Not possible to set user settings Anna"},
      {false, false, 2, 0xFF, "ERROR: Not possible to set user settings Anna"},
      {true, true, -3, 0x00, "User account successfully blocked: Anna"},
      {true, true, 1, 0x00, nullptr},
      {false, false, 1, 0xFF, nullptr},
      {false, true, 0, 0xFF, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "blocked " << c.blocked << " known " << c.known << " level " << c.level);
    // The fixture carries over from case to case, so its buffered lines and the fake's records are
    // reset here.
    module.LogLines.clear();
    fakes.accounts.calls.clear();
    fakes.accounts.unknown.clear();
    if (!c.known) fakes.accounts.unknown.insert(u"Anna");
    module.DebugLevel = c.level;
    module.SetAccountBlocked("Anna", c.blocked);
    ASSERT_EQ(fakes.accounts.calls.size(), 1u);
    EXPECT_EQ(fakes.accounts.calls[0].account, u"Anna");
    EXPECT_EQ(fakes.accounts.calls[0].hours, Filled(c.byte));
    EXPECT_EQ(BufferedMessages(), c.message ? Names{c.message} : Names{});
  }
}

TEST_F(AccountControlTest, PassesAtMostTheFirst100CharactersOfTheName) {
  const std::string long_name(150, 'x');
  // Only the 100-character run of x's is unknown, so the failure of the first call shows that the
  // 150-character name was cut to 100 before the call.
  fakes.accounts.unknown.insert(std::u16string(100, u'x'));
  module.SetAccountBlocked(long_name, true);
  module.SetAccountBlocked(std::string(100, 'y'), true);
  ASSERT_EQ(fakes.accounts.calls.size(), 2u);
  EXPECT_EQ(fakes.accounts.calls[0].account, std::u16string(100, u'x'));
  EXPECT_EQ(fakes.accounts.calls[1].account, std::u16string(100, u'y'));
  // The message names the account as the caller gave it.
  EXPECT_EQ(BufferedMessages()[0], "ERROR: Not possible to set user settings " + long_name);
}

TEST_F(AccountControlTest, WidensEachByteToTheCharacterOfTheSameValue) {
  // Bytes 0xE9, 0x80 and 0xFF must arrive as U+00E9, U+0080 and U+00FF, so each byte is widened as
  // it stands, while the log keeps the original bytes.
  module.SetAccountBlocked("Ren\xE9\x80\xFF", false);
  ASSERT_EQ(fakes.accounts.calls.size(), 1u);
  EXPECT_EQ(fakes.accounts.calls[0].account, u"Ren\u00E9\u0080\u00FF");
  EXPECT_EQ(BufferedMessages(), (Names{"User account successfully unblocked: Ren\xE9\x80\xFF"}));
}

class ShutdownTest : public AccountControlTest {};

TEST_F(ShutdownTest, EachFailureLogsAtGateThreeAndNeitherFlushesNorPowersOff) {
  struct Case {
    bool token_opens;
    const char* message;
    std::vector<std::string> events;
  };
  // A failed token open stops after "open", and a failed privilege enable still closes the token.
  // Neither case reaches the power-off or creates the log file.
  const Case cases[] = {
      {false, "Unable to open process for shutdown", {"open"}},
      {true, "Unable to adjust token privilege for shutdown", {"open", "enable", "close"}},
  };
  for (const Case& c : cases) {
    for (int32_t level : {2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << c.message << " level " << level);
      module.LogLines = {"[ earlier ] pending"};
      fakes.power.events.clear();
      fakes.power.token_opens = c.token_opens;
      fakes.power.privilege_enables = false;
      module.DebugLevel = level;
      module.ShutdownComputer();
      EXPECT_EQ(fakes.power.events, c.events);
      Names expected = {"pending"};
      // Gate 3 is shut at level 2, since 2 / 3 is 0.
      if (level >= 3) expected.push_back(c.message);
      EXPECT_EQ(BufferedMessages(), expected);
      EXPECT_FALSE(std::filesystem::exists(LogPath()));
    }
  }
}

TEST_F(ShutdownTest, FlushesTheLogBeforeThePowerOffAndClosesTheTokenAfterIt) {
  std::string log_at_power_off;
  fakes.power.on_power_off = [&] { log_at_power_off = ReadFileBytes(LogPath()); };
  module.LogLines = {"[ earlier ] pending"};
  module.DebugLevel = 2;
  module.ShutdownComputer();
  // The on_power_off hook reads the file during the call, so the pending line and the closing
  // "Shutting down computer" line must both be written before the power-off.
  EXPECT_EQ(fakes.power.events, (std::vector<std::string>{"open", "enable", "poweroff", "close"}));
  EXPECT_EQ(log_at_power_off.find("[ earlier ] pending\r\n"), 0u);
  const std::string shutting_down = "] Shutting down computer\r\n";
  ASSERT_GE(log_at_power_off.size(), shutting_down.size());
  EXPECT_EQ(log_at_power_off.substr(log_at_power_off.size() - shutting_down.size()), shutting_down);
  EXPECT_TRUE(module.LogLines.empty());
}

TEST_F(ShutdownTest, LevelsBelowTwoLogNothingButStillPowerOff) {
  struct Case {
    int32_t level;
    const char* file;  // the log file's content when the power-off is requested
  };
  // Level 1 still flushes the pending line, though it writes no shutdown line of its own. At level
  // 0 the file reads empty at the power-off.
  const Case cases[] = {
      {1, "[ earlier ] pending\r\n"},
      {0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    std::filesystem::remove(LogPath());
    std::string log_at_power_off = "not called";
    fakes.power.events.clear();
    fakes.power.on_power_off = [&] { log_at_power_off = ReadFileBytes(LogPath()); };
    module.LogLines = {"[ earlier ] pending"};
    module.DebugLevel = c.level;
    module.ShutdownComputer();
    EXPECT_EQ(fakes.power.events, (std::vector<std::string>{"open", "enable", "poweroff", "close"}));
    EXPECT_EQ(log_at_power_off, c.file);
  }
}

}  // namespace
}  // namespace tavorin::test
