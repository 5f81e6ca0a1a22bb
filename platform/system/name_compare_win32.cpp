/*
 * SameName through CompareStringA under the user's default locale with case ignored; explicit
 * lengths mean the views need no terminator.
 */
#include <windows.h>

#include "platform/system/name_compare.h"

namespace tavorin {

bool SameName(std::string_view a, std::string_view b) {
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                        b.data(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

}  // namespace tavorin
