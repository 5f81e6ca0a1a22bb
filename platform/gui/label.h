#pragma once
// A windowless text: painted by its parent over what lies beneath, sized to its caption.

#include <string>

#include "platform/gui/control.h"

namespace tavorin {

class Label : public Control {
 public:
  const std::string& Caption() const { return caption_; }
  /// Sets the text; a line feed starts a new line, a trailing one included.
  void SetCaption(std::string caption);
  /// While on (the default), the label takes the size of its caption in its font.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool on);
  /// While on (the default), the label paints only its text; off, it fills its place with its
  /// colour first.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on);

  NotifyEvent OnClick;
  NotifyEvent OnMouseEnter;
  NotifyEvent OnMouseLeave;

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
  bool transparent_ = true;
};

}  // namespace tavorin
