#include <windows.h>

#include "platform/system/path_text.h"

namespace tavorin {

bool EndsInBackslash(const std::string& text) {
  if (text.empty()) return false;
  const char* end = text.c_str() + text.size();
  // CharPrevA steps back over a whole double-byte character, whose second byte may be 0x5C.
  return *CharPrevA(text.c_str(), end) == '\\';
}

}  // namespace tavorin
