#pragma once
// What an event boundary knows of the exception that ended the event.

#include <string>

namespace tavorin {

struct CaughtException {
  std::string type_name;  // the exception's class; "Exception" for one of no std type
  std::string message;    // empty for an exception of no std type
};

/// Describes the exception in flight; call only inside a catch block. Never throws.
CaughtException DescribeCurrentException() noexcept;

}  // namespace tavorin
