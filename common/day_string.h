#pragma once
// One day of a weekly schedule as the store keeps it: 48 characters, character i for the
// half hour that begins i * 30 minutes after midnight.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/schedule_store.h"

namespace tavorin {

/// true = forbidden, false = allowed; index = half-hour slot (0 = 00:00-00:30).
using DaySlots = std::array<bool, store::kSlotsPerDay>;

/// The editor's write: exactly 48 characters, '1' forbidden, '0' allowed.
std::string EncodeDay(const DaySlots& slots);

/// The editor's load: only a text of exactly 48 characters loads; every character but '1'
/// is allowed. Any other length gives no value, and the caller keeps what it had.
std::optional<DaySlots> DecodeDay(std::string_view text);

/// The service's reading of one character: everything but '0' forbids, so that a damaged
/// or unexpected character errs on the side of the restriction.
constexpr bool ServiceForbids(char c) { return c != '0'; }

}  // namespace tavorin
