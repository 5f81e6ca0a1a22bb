#pragma once
#include "platform/system/locale_format.h"

namespace tavorin {

/// The user's default locale (GetLocaleInfoA, LOCALE_USER_DEFAULT), read once at construction,
/// as the class library reads its format settings once at the program's start.
class Win32UserLocale : public LocaleSource {
 public:
  Win32UserLocale();
  const LocaleFormat& Format() override { return format_; }

 private:
  LocaleFormat format_;
};

}  // namespace tavorin
