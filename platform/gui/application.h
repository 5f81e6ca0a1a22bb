#pragma once
// The application object: its title, its forms, the message loop and the boxes. It owns the
// forms; the first form created is the main window, and closing it ends Run. On Windows a peer
// gives it the system side (its own window, the loop, the boxes); natively it has none, so Run
// returns at once and the boxes show nothing.

#include <memory>
#include <string>
#include <utility>

#include "platform/gui/component.h"
#include "platform/gui/form.h"
#include "platform/gui/message_display.h"

namespace tavorin {

/// The application on the system: its own window, which carries the taskbar button, the
/// message loop and the boxes.
class ApplicationPeer {
 public:
  virtual ~ApplicationPeer() = default;
  /// Starts the window library and makes the application's window.
  virtual void Initialize() = 0;
  /// The application's title changed.
  virtual void TitleChanged() = 0;
  /// Shows `main_form` and runs the message loop until it closes.
  virtual void Run(Form& main_form) = 0;
  /// The error box with `message`.
  virtual void ShowException(const std::string& message) = 0;
  /// The plain box with `text`.
  virtual void ShowMessage(const std::string& text) = 0;
};

class Application : public Component, public MessageDisplay {
 public:
  Application();
  /// Destroys the forms, then the application's window.
  ~Application() override;

  /// The one application object; nullptr while there is none.
  static Application* Instance();
  /// The system side; nullptr natively.
  ApplicationPeer* Peer() const { return peer_.get(); }

  /// Starts the application: the common controls, the text measurer, the system's look, its
  /// window, and the error box for exceptions that escape event handlers.
  void Initialize();
  /// The text of the application's window and the caption of every box it shows.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);

  /// Constructs a T of `args` owned by the application into `reference`; the first becomes
  /// the main form. An exception of T's constructor leaves `reference` as it was.
  template <typename T, typename... Args>
  void CreateForm(T*& reference, Args&&... args) {
    T& form = Create<T>(std::string(), std::forward<Args>(args)...);
    reference = &form;
    if (main_form_ == nullptr) main_form_ = &form;
  }
  /// The first form created; nullptr before.
  Form* MainForm() const { return main_form_; }

  /// Shows the main form as the program's start asks (minimised and not activated with show
  /// command 7: then OnShow first runs when the user restores it) and runs the message loop
  /// until the main form closes; initializes first when Initialize was not called.
  void Run();
  /// The error box: stop icon, OK, caption Title, text `message`.
  void ShowException(const std::string& message);
  /// A plain modal box with OK, caption Title.
  void ShowMessage(const std::string& text) override;

 private:
  /// The Win32 peer on Windows; none natively.
  std::unique_ptr<ApplicationPeer> CreatePeer();

  std::string title_;
  Form* main_form_ = nullptr;
  std::unique_ptr<ApplicationPeer> peer_;
};

}  // namespace tavorin
