#include "platform/system/path_text.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace tavorin {
namespace {

TEST(PathTextWin32, LastCharacterIsABackslash) {
  EXPECT_TRUE(EndsInBackslash("C:\\Tavorin\\"));
  EXPECT_TRUE(EndsInBackslash("\\"));
  EXPECT_FALSE(EndsInBackslash("C:\\Tavorin"));
  EXPECT_FALSE(EndsInBackslash("C:/Tavorin/"));
  EXPECT_FALSE(EndsInBackslash(""));
}

// Run with the Japanese code page (LC_ALL=ja_JP.UTF-8 under Wine); skipped otherwise.
TEST(PathTextWin32, SecondByteOfADoubleByteCharacterIsNoBackslash) {
  if (GetACP() != 932) GTEST_SKIP() << "code page " << GetACP();
  EXPECT_FALSE(EndsInBackslash("C:\\\x95\x5C"));       // 0x95 0x5C is one character
  EXPECT_TRUE(EndsInBackslash("C:\\\x95\x5C\\"));
  EXPECT_TRUE(EndsInBackslash("C:\\\xB1\\"));          // a single-byte katakana, then '\'
  EXPECT_FALSE(EndsInBackslash("\x95\x5C\x95\x5C"));
}

}  // namespace
}  // namespace tavorin
