#pragma once
// Records the exceptions that escape event handlers, for the length of a test.

#include <string>
#include <vector>

#include "platform/system/exception_router.h"

namespace tavorin::test {

class EventErrors {
 public:
  EventErrors() {
    SetExceptionHandler([this](const CaughtException& caught) { messages.push_back(caught.message); });
  }
  ~EventErrors() { SetExceptionHandler(nullptr); }
  EventErrors(const EventErrors&) = delete;
  EventErrors& operator=(const EventErrors&) = delete;

  std::vector<std::string> messages;
};

}  // namespace tavorin::test
