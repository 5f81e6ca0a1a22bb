#pragma once
// A multi-line text field whose long lines wrap at its right edge; here only shown, not edited.

#include <string>

#include "platform/gui/string_list.h"
#include "platform/gui/win_control.h"

namespace tavorin {

/// bsNone: no border; bsSingle: the sunken edge of a text field.
enum TBorderStyle { bsNone, bsSingle };

class Memo : public WinControl {
 public:
  Memo();

  /// With or without the sunken edge.
  TBorderStyle BorderStyle() const { return border_style_; }
  /// Takes effect only before the window is created.
  void SetBorderStyle(TBorderStyle style);
  /// While on, the user cannot change the text.
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool on);
  /// The lines of text.
  StringList& Lines() { return lines_; }
  /// The lines, read only.
  const StringList& Lines() const { return lines_; }
  /// The lines joined with CR LF.
  std::string Text() const;

 private:
#ifdef _WIN32
  std::unique_ptr<WindowPeer> CreatePeer() override;
#endif

  StringList lines_;
  TBorderStyle border_style_ = bsSingle;
  bool read_only_ = false;
};

}  // namespace tavorin
