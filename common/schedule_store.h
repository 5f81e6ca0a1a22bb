#pragma once
// Names of the registry store that the editor writes and the service reads, under
// HKEY_LOCAL_MACHINE. Paths begin with a backslash: they are anchored at the root key.

#include <string>

namespace tavorin::store {

inline constexpr const char* kBaseKey = "\\SOFTWARE\\Brelmik\\Tavorin\\";
inline constexpr const char* kRestrictionsKey = "\\SOFTWARE\\Brelmik\\Tavorin\\Time_restrictions\\";
inline constexpr const char* kDebugValue = "Debug";
inline constexpr const char* kPathValue = "Path";

inline constexpr int kDaysPerWeek = 7;
inline constexpr int kSlotsPerDay = 48;

/// The value that holds day `n` (1 = Monday ... 7 = Sunday): "Time" + n in decimal.
inline std::string DayValueName(int n) { return "Time" + std::to_string(n); }

/// The key of one account's schedule.
inline std::string AccountKey(const std::string& account) { return kRestrictionsKey + account; }

}  // namespace tavorin::store
