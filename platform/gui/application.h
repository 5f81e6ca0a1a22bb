#pragma once
// The application object: its title, its forms, the message loop and the error box. It owns
// the forms; the first form created is the main window, and closing it ends Run.

#include <memory>
#include <string>
#include <utility>

#include "platform/gui/component.h"
#include "platform/gui/form.h"

namespace tavorin {

/// The application's own window, which carries the taskbar button (Windows only).
class ApplicationWindow {
 public:
  virtual ~ApplicationWindow() = default;
  /// Sets the window's text.
  virtual void SetTitle(const std::string& title) = 0;
};

class Application : public Component {
 public:
  Application();
  /// Destroys the forms, then the application's window.
  ~Application() override;

  /// The one application object; nullptr while there is none.
  static Application* Instance();

  /// Starts the application: the common controls, the text measurer, the system's look, its
  /// window, and the error box for exceptions that escape event handlers (Windows only).
  void Initialize();
  /// The text of the application's window and the caption of every box it shows.
  const std::string& Title() const { return title_; }
  /// Sets the title.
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
  /// until the main form closes (Windows only).
  void Run();
  /// The error box: stop icon, OK, caption Title, text `message` (Windows only).
  void ShowException(const std::string& message);
  /// A plain modal box with OK, caption Title (Windows only).
  void ShowMessage(const std::string& text);

 private:
  std::string title_;
  Form* main_form_ = nullptr;
  std::unique_ptr<ApplicationWindow> window_;
};

}  // namespace tavorin
