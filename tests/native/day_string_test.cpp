/*
 * Tests the 48-character day text. Encoding writes one character per slot and decodes back to the
 * same slots. Decoding refuses any other length, including empty. What the editor reads as set
 * differs from what the service treats as forbidden.
 */
#include "common/day_string.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

TEST(DayString, EncodeWritesOneCharacterPerSlot) {
  DaySlots slots{};
  slots[0] = slots[47] = true;
  const std::string text = EncodeDay(slots);
  ASSERT_EQ(text.size(), 48u);
  EXPECT_EQ(text, "1" + std::string(46, '0') + "1");
  EXPECT_EQ(DecodeDay(text), slots);
}

TEST(DayString, DecodeLoadsOnlyExactly48Characters) {
  EXPECT_FALSE(DecodeDay(std::string(47, '1')));
  EXPECT_FALSE(DecodeDay(std::string(49, '1')));
  EXPECT_FALSE(DecodeDay(""));
  EXPECT_TRUE(DecodeDay(std::string(48, '1')));
}

TEST(DayString, EditorForbidsOnlyOnOneButServiceForbidsAllButZero) {
  // Only '1' decodes as set, while 'X', space and '0' decode as clear. ServiceForbids refuses
  // every character except '0', including NUL and '2'.
  const auto slots = DecodeDay("1X 0" + std::string(44, '0'));
  ASSERT_TRUE(slots);
  EXPECT_TRUE((*slots)[0]);
  EXPECT_FALSE((*slots)[1]);
  EXPECT_FALSE((*slots)[2]);
  EXPECT_FALSE((*slots)[3]);
  for (char c : {'1', 'X', ' ', '\0', '2'}) EXPECT_TRUE(ServiceForbids(c)) << int(c);
  EXPECT_FALSE(ServiceForbids('0'));
}

}  // namespace
}  // namespace tavorin
