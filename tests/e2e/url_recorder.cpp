// Stands in for the browser as the prefix's handler of web addresses: appends its command
// line's arguments, one line per start, to opened.txt beside itself, so a test can see what
// the shell was asked to open.
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 1;
  std::string log = path;
  log.resize(log.find_last_of('\\') + 1);
  log += "opened.txt";
  FILE* file = std::fopen(log.c_str(), "ab");
  if (file == nullptr) return 1;
  for (int i = 1; i < argc; ++i) std::fprintf(file, i == 1 ? "%s" : " %s", argv[i]);
  std::fprintf(file, "\n");
  return std::fclose(file) == 0 ? 0 : 1;
}
