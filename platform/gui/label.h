#pragma once
// A windowless text: painted by its parent over what lies beneath, sized to its caption.

#include <string>

#include "platform/gui/control.h"

namespace tavorin {

class Label : public Control {
 public:
  /// Transparent or not by the system's look (see Transparent).
  Label();

  /// The text shown.
  const std::string& Caption() const { return caption_; }
  /// Sets the text; a line feed starts a new line, a trailing one included.
  void SetCaption(std::string caption);
  /// While on (the default), the label takes the size of its caption in its font.
  bool AutoSize() const { return auto_size_; }
  /// Switches auto-size on (fitting the caption now) or off.
  void SetAutoSize(bool on);
  /// While on, the label paints only its text; off, it fills its place first, in its parent's
  /// colour until it is given a colour of its own. On by default while the system draws in a
  /// visual style, off otherwise.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on);

  /// Runs on a click of the label.
  NotifyEvent OnClick;
  /// Runs when the mouse comes over the label.
  NotifyEvent OnMouseEnter;
  /// Runs when the mouse leaves the label.
  NotifyEvent OnMouseLeave;

  /// Paints the caption in the label's font and font colour at its place.
  void Paint(Canvas& canvas) override;
  void MouseEntered() override;
  void MouseLeft() override;
  void Clicked() override;

 protected:
  void Changed(ControlChange what) override;

 private:
  void AdjustSize();

  std::string caption_;
  bool auto_size_ = true;
  bool transparent_;
  bool parent_color_ = true;
};

}  // namespace tavorin
