#pragma once
// The running program's own file and command line.

#include <string>
#include <vector>

namespace tavorin {

/// The program's full path (GetModuleFileNameA), however long.
std::string ProgramPath();

/// The program's file name without its folder.
std::string ProgramFileName();

/// The program's arguments without the program name.
std::vector<std::string> CommandLineArguments();

}  // namespace tavorin
