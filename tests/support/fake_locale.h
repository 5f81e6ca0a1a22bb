#pragma once
#include "platform/system/locale_format.h"

namespace tavorin::test {

/// en-US: M/d/yyyy, 12-hour clock without leading zero, "AM"/"PM" after the time.
inline LocaleFormat EnglishUs() { return LocaleFormat{}; }

/// de-DE: dd.MM.yyyy, 24-hour clock with leading zero.
inline LocaleFormat GermanGermany() {
  LocaleFormat f;
  f.short_date = "dd.MM.yyyy";
  f.date_separator = '.';
  f.hour_leading_zero = true;
  f.twelve_hour = false;
  f.am = f.pm = "";
  return f;
}

class FakeLocale : public LocaleSource {
 public:
  LocaleFormat format = EnglishUs();
  const LocaleFormat& Format() override { return format; }
};

}  // namespace tavorin::test
