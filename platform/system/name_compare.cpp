/*
 * Finds a name by linear search, with SameName deciding each match; an empty list gives -1.
 */
#include "platform/system/name_compare.h"

namespace tavorin {

int IndexOfName(const std::vector<std::string>& names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (SameName(names[i], name)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace tavorin
