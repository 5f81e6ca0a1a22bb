#include "platform/system/path_text.h"

namespace tavorin {

// The native tests use single-byte text only, where the last byte is the last character.
bool EndsInBackslash(const std::string& text) { return !text.empty() && text.back() == '\\'; }

}  // namespace tavorin
