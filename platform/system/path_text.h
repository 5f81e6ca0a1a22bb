#pragma once
// Folder texts in 8-bit characters of the system code page.

#include <string>

namespace tavorin {

/// True when the text's last character is a backslash; the second byte of a double-byte
/// character never counts as one.
bool EndsInBackslash(const std::string& text);

}  // namespace tavorin
