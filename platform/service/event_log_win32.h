#pragma once
// The Windows event log.

#include <string>

namespace tavorin {

/// Writes `text` as one error event (id 0, category 0) under `source`. Never throws.
void ReportErrorEvent(const std::string& source, const std::string& text) noexcept;

}  // namespace tavorin
