/*
 * Checks that Win32VersionInfo reads the editor program's fixed file version, and gives none for a
 * program without version information or for a path that does not exist.
 */
#include <gtest/gtest.h>

#include "platform/system/program_win32.h"
#include "platform/system/version_info_win32.h"

namespace tavorin {
namespace {

TEST(Win32VersionInfo, ReadsTheEditorsFixedFileVersion) {
  Win32VersionInfo versions;
  EXPECT_EQ(versions.FileVersion(TAVORIN_EDITOR_EXE), (FixedFileVersion{0x00010000, 0x00000014}));
}

TEST(Win32VersionInfo, AFileWithoutVersionInformationHasNone) {
  Win32VersionInfo versions;
  EXPECT_EQ(versions.FileVersion(ProgramPath()), std::nullopt);  // this test carries none
  // A path to no file also yields no version.
  EXPECT_EQ(versions.FileVersion("C:\\no such folder\\no such program.exe"), std::nullopt);
}

}  // namespace
}  // namespace tavorin
