#pragma once
// How both programs hand an 8-bit name to the system's wide account functions.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavorin {

/// Each byte becomes the wide character of the same value (no code page), up to the first
/// zero byte and at most `max_chars` characters.
inline std::u16string WidenBytes(std::string_view name, size_t max_chars) {
  std::u16string wide;
  for (size_t i = 0; i < name.size() && i < max_chars && name[i] != '\0'; ++i) {
    wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(name[i])));
  }
  return wide;
}

}  // namespace tavorin
