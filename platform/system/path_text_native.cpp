#include "platform/system/path_text.h"

namespace tavorin {

// The native builds' approximation, for their tests: single-byte text only, where the last
// byte is the last character, and the native folder separator counts as a backslash, so
// that a test's folder gets no stray backslash before a file name.
bool EndsInBackslash(const std::string& text) {
  return !text.empty() && (text.back() == '\\' || text.back() == '/');
}

}  // namespace tavorin
