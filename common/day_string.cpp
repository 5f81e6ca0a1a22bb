/*
 * Turns one day's slots into the editor's 48-character text and back; decoding refuses any other
 * length and reads every character except '1' as allowed.
 */
#include "common/day_string.h"

namespace tavorin {

std::string EncodeDay(const DaySlots& slots) {
  std::string text(slots.size(), '0');
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]) text[i] = '1';
  }
  return text;
}

std::optional<DaySlots> DecodeDay(std::string_view text) {
  DaySlots slots{};
  if (text.size() != slots.size()) return std::nullopt;
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = text[i] == '1';
  return slots;
}

}  // namespace tavorin
