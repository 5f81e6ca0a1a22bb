/*
 * Checks that SameName ignores letter case but tells apart a changed letter and a trailing space.
 */
#include "platform/system/name_compare.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

TEST(NameCompareWin32, CompareStringIgnoresCase) {
  EXPECT_TRUE(SameName("Anna", "aNNA"));
  EXPECT_FALSE(SameName("Anna", "Anne"));
  EXPECT_FALSE(SameName("Anna", "Anna "));
}

}  // namespace
}  // namespace tavorin
