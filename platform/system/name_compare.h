#pragma once
// Account names are matched without regard to letter case, as the system's string
// comparison does it under the user's default locale.

#include <string>
#include <string_view>
#include <vector>

namespace tavorin {

/// True when the two 8-bit names are equal, case ignored.
bool SameName(std::string_view a, std::string_view b);

/// The index of the first entry that equals `name`, case ignored, or -1.
int IndexOfName(const std::vector<std::string>& names, std::string_view name);

}  // namespace tavorin
