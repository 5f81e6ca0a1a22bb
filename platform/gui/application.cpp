#include "platform/gui/application.h"

#include <utility>

namespace tavorin {
namespace {

Application* instance = nullptr;

}  // namespace

Application::Application() { instance = this; }

Application::~Application() {
  DestroyComponents();
  window_.reset();
  if (instance == this) instance = nullptr;
}

Application* Application::Instance() { return instance; }

void Application::SetTitle(std::string title) {
  title_ = std::move(title);
  if (window_) window_->SetTitle(title_);
}

}  // namespace tavorin
