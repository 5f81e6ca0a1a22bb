#include "platform/service/service_switches.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

struct SwitchCase {
  std::vector<std::string> arguments;
  ServiceAction action;
  bool silent;
};

TEST(ServiceSwitchesTest, ParsesInstallUninstallAndSilent) {
  const SwitchCase cases[] = {
      {{}, ServiceAction::kRun, false},
      {{"-install"}, ServiceAction::kInstall, false},
      {{"/INSTALL"}, ServiceAction::kInstall, false},
      {{"/Install", "/silent"}, ServiceAction::kInstall, true},
      {{"-uninstall"}, ServiceAction::kUninstall, false},
      {{"/UNINSTALL", "-SiLeNt"}, ServiceAction::kUninstall, true},
      {{"-UNINSTALL", "-INSTALL"}, ServiceAction::kInstall, false},  // INSTALL is tested first
      {{"INSTALL"}, ServiceAction::kRun, false},                     // no dash, no switch
      {{"-install2"}, ServiceAction::kRun, false},                   // the whole rest must match
      {{"--install"}, ServiceAction::kRun, false},
      {{"-"}, ServiceAction::kRun, false},
      {{""}, ServiceAction::kRun, false},
      {{"/silent"}, ServiceAction::kRun, true},
      {{"SILENT", "/install"}, ServiceAction::kInstall, false},
      // Only ASCII letters fold; any other byte must be the same byte.
      {{"/INSTALL\xAD"}, ServiceAction::kRun, false},      // a soft hyphen in the Windows code pages
      {{"/INS\xADTALL", "/SILENT"}, ServiceAction::kRun, true},
      {{"/\xDDNSTALL"}, ServiceAction::kRun, false},       // capital I with a dot above (code page 1254)
      {{"/\xFDnstall"}, ServiceAction::kRun, false},       // dotless small i (code page 1254)
      {{"/UNINSTALL\xA0"}, ServiceAction::kRun, false},    // a no-break space
  };
  for (const SwitchCase& c : cases) {
    std::string shown;
    for (const std::string& a : c.arguments) shown += "[" + a + "]";
    const ServiceSwitches switches = ParseServiceSwitches(c.arguments);
    EXPECT_EQ(switches.action, c.action) << shown;
    EXPECT_EQ(switches.silent, c.silent) << shown;
  }
}

}  // namespace
}  // namespace tavorin
