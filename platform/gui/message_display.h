#pragma once
// The plain message box, as a seam: the application shows it on Windows, tests record it.

#include <string>

namespace tavorin {

class MessageDisplay {
 public:
  virtual ~MessageDisplay() = default;
  /// Shows `text` with an OK button and the application's title as caption; returns when it
  /// is closed.
  virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace tavorin
