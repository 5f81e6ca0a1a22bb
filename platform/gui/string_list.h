#pragma once
// An ordered list of 8-bit strings, as a combo box holds its entries and a memo its lines; the
// owner hears of each change.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavorin {

class StringList {
 public:
  /// Called after every change of the entries.
  void SetOnChange(std::function<void()> on_change) { on_change_ = std::move(on_change); }

  void Clear() {
    strings_.clear();
    Changed();
  }
  /// Appends `text`; returns its index.
  int Add(std::string text) {
    strings_.push_back(std::move(text));
    Changed();
    return Count() - 1;
  }
  int Count() const { return static_cast<int>(strings_.size()); }
  /// The entry at `index`, from 0 to Count() - 1.
  const std::string& operator[](int index) const { return strings_.at(static_cast<size_t>(index)); }
  const std::vector<std::string>& Strings() const { return strings_; }

 private:
  void Changed() {
    if (on_change_) on_change_();
  }

  std::vector<std::string> strings_;
  std::function<void()> on_change_;
};

}  // namespace tavorin
