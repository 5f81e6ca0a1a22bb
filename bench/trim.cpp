// Times the log's cut-back on the same logs as its floor, `tail -c 1048576 FILE > FILE.tmp &&
// mv FILE.tmp FILE` (the newest megabyte under the file's own name), and prints wall time and
// peak memory of each, with `tail -c` into another file and `rm` for reference. Every
// measurement runs in a fresh child process so that its peak resident size is its own:
// `trim --one FOLDER` trims FOLDER/debug_tavorin.log.
//   trim [FOLDER]   FOLDER for the logs, a fresh one under the temp folder by default

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "service/log_file.h"
#include "tests/service_support/fake_environment.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 5;

struct Measure {
  double milliseconds;
  long peak_kib;
};

// Log lines as the service writes them, over several days, every line ending in CR LF.
void BuildLog(const fs::path& file, uint64_t size) {
  static const char* const kMessages[] = {
      "Checking user:anna", "Checking user:tom", "Logged on users: anna, tom, SYSTEM", "User anna is restricted now",
      "Blocking account anna", "Unblocking account tom", "Loading configuration", "Restricted users: 2"};
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) {
    std::perror(file.c_str());
    std::exit(1);
  }
  std::string buffer;
  uint64_t written = 0;
  uint64_t n = 0;
  char line[160];
  while (written < size) {
    const uint64_t seconds = n * 2;
    const int hour = static_cast<int>(seconds / 3600 % 24);
    const int length = std::snprintf(line, sizeof line, "[ 12/%d/2026 %d:%02d:%02d %s ] %s\r\n",
                                     static_cast<int>(1 + seconds / 86400 % 28), hour % 12 == 0 ? 12 : hour % 12,
                                     static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60),
                                     hour < 12 ? "AM" : "PM", kMessages[n % 8]);
    ++n;
    if (written + length + 2 > size) {  // the last line fills the size exactly
      buffer += std::string(size - written - 2, 'x') + "\r\n";
      written = size;
    } else {
      buffer.append(line, length);
      written += length;
    }
    if (buffer.size() >= (1 << 20) || written == size) {
      std::fwrite(buffer.data(), 1, buffer.size(), out);
      buffer.clear();
    }
  }
  std::fclose(out);
}

void Copy(const fs::path& from, const fs::path& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  const int fd = ::open(to.c_str(), O_RDONLY);
  ::fdatasync(fd);  // both tools then read clean cached pages
  ::close(fd);
}

// Runs the program in a child and reports its wall time and peak resident size.
Measure Run(const std::vector<std::string>& argv, const char* stdout_file) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    if (stdout_file != nullptr) {
      const int fd = ::open(stdout_file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(fd, 1);
      ::close(fd);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", argv[0].c_str());
    std::exit(1);
  }
  return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

Measure Median(std::vector<Measure> runs) {
  std::sort(runs.begin(), runs.end(), [](const Measure& a, const Measure& b) { return a.milliseconds < b.milliseconds; });
  Measure m = runs[runs.size() / 2];
  for (const Measure& r : runs) m.peak_kib = std::max(m.peak_kib, r.peak_kib);
  return m;
}

int TrimOne(const std::string& folder) {
  tavorin::test::FakeEnvironment fakes;
  tavorin::TTavorin module{fakes.env};
  module.AppPath = folder + "/";
  module.TrimLog();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--one") == 0) return TrimOne(argv[2]);
  const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / ("tavorin-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string self = fs::canonical("/proc/self/exe").string();
  const fs::path source = folder / "source.log";
  const fs::path log = folder / tavorin::kLogFileName;
  const std::string tail_out = (folder / "tail.out").string();
  const std::string floor_command = "tail -c 1048576 '" + log.string() + "' > '" + log.string() + ".tmp' && mv '" +
                                    log.string() + ".tmp' '" + log.string() + "'";

  std::printf("median of %d runs each; peak = the child's peak resident size\n", kRuns);
  std::printf("%-14s %-38s %10s %12s\n", "log", "program", "wall ms", "peak KiB");
  struct Case {
    const char* name;
    uint64_t size;
  };
  for (const Case& c : {Case{"1 MiB + 100 B", (1u << 20) + 100}, Case{"200 MiB", uint64_t{200} << 20}}) {
    BuildLog(source, c.size);
    std::vector<Measure> floor_runs, trim_runs, tail_runs, rm_runs;
    uintmax_t kept = 0;
    for (int run = 0; run < kRuns; ++run) {
      Copy(source, log);
      floor_runs.push_back(Run({"sh", "-c", floor_command}, nullptr));
      Copy(source, log);
      trim_runs.push_back(Run({self, "--one", folder.string()}, nullptr));
      kept = fs::file_size(log);
      Copy(source, log);
      tail_runs.push_back(Run({"tail", "-c", "1048576", log.string()}, tail_out.c_str()));
      rm_runs.push_back(Run({"rm", log.string()}, nullptr));
    }
    const Measure floor = Median(floor_runs);
    const Measure trim = Median(trim_runs);
    const Measure tail = Median(tail_runs);
    const Measure rm = Median(rm_runs);
    std::printf("%-14s %-38s %10.1f %12ld\n", c.name, "tail -c 1048576 FILE > FILE.tmp && mv", floor.milliseconds,
                floor.peak_kib);
    std::printf("%-14s %-38s %10.1f %12ld\n", "", "TTavorin::TrimLog", trim.milliseconds, trim.peak_kib);
    std::printf("%-14s %-38s %10.1f %12ld\n", "", "tail -c 1048576 FILE > OUT (reference)", tail.milliseconds,
                tail.peak_kib);
    // The replacement frees the old file, as the deletion of the original design did.
    std::printf("%-14s %-38s %10.1f %12ld\n", "", "rm FILE (reference)", rm.milliseconds, rm.peak_kib);
    std::printf("%-14s time %.2f x the floor (goal at most 1.2 x); peak %.1f MiB (goal < 16 MiB); kept %ju bytes\n",
                "", trim.milliseconds / floor.milliseconds, trim.peak_kib / 1024.0, kept);
  }
  if (argc <= 1) fs::remove_all(folder);
  return 0;
}
