#include "platform/system/name_compare.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

TEST(NameCompare, IgnoresCaseButNotLength) {
  EXPECT_TRUE(SameName("Anna", "ANNA"));
  EXPECT_TRUE(SameName("\xC9mile", "\xE9MILE"));
  EXPECT_FALSE(SameName("Anna", "Ann"));
  EXPECT_FALSE(SameName("Anna", "Anne"));
}

TEST(NameCompare, IndexOfNameFindsTheFirstMatch) {
  const std::vector<std::string> names{"bob", "Anna", "ANNA"};
  EXPECT_EQ(IndexOfName(names, "anna"), 1);
  EXPECT_EQ(IndexOfName(names, "BOB"), 0);
  EXPECT_EQ(IndexOfName(names, "carl"), -1);
}

}  // namespace
}  // namespace tavorin
