#pragma once
// The debug log's file, in the folder that AppPath names.

namespace tavorin {

inline constexpr char kLogFileName[] = "debug_tavorin.log";

}  // namespace tavorin
