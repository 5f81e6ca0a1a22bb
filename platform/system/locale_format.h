#pragma once
// What the date-time text needs of the user's locale, read once from the system on Windows
// and given by a fixture in the native tests.

#include <array>
#include <string>

namespace tavorin {

struct LocaleFormat {
  std::string short_date = "M/d/yyyy";  // the locale's short date pattern, Windows syntax
  char date_separator = '/';            // stands for every '/' of the pattern
  char time_separator = ':';
  bool hour_leading_zero = false;       // "hh" rather than "h"
  bool twelve_hour = true;
  bool designator_first = false;        // "AM 9:05:00" rather than "9:05:00 AM"
  std::string am = "AM";
  std::string pm = "PM";
  std::array<std::string, 12> short_month_names{};  // for "MMM" patterns
  std::array<std::string, 12> long_month_names{};   // for "MMMM"
  std::array<std::string, 7> short_day_names{};     // Sunday first, for "ddd"
  std::array<std::string, 7> long_day_names{};      // Sunday first, for "dddd"
};

class LocaleSource {
 public:
  virtual ~LocaleSource() = default;
  /// The date and time formats of the locale in force.
  virtual const LocaleFormat& Format() = 0;
};

}  // namespace tavorin
