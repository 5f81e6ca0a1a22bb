#pragma once
// The default text of a date and time: the locale's short date, then its long time.

#include <string>

#include "platform/system/clock.h"
#include "platform/system/locale_format.h"

namespace tavorin {

/// The short date, a blank and the long time; the date alone at exactly 00:00:00 (milliseconds do not count).
std::string FormatDateTime(const LocalTime& time, const LocaleFormat& locale);

}  // namespace tavorin
