/*
 * Passes the application's title, run and box calls on to its platform peer, and does nothing
 * where there is no peer. Instance returns the application most recently constructed.
 */
#include "platform/gui/application.h"

#include <utility>

namespace tavorin {
namespace {

Application* instance = nullptr;

}  // namespace

Application::Application() : peer_(CreatePeer()) { instance = this; }

// The forms are destroyed while the peer still exists. The instance pointer is cleared only if no
// later application has replaced it.
Application::~Application() {
  DestroyComponents();
  main_form_ = nullptr;
  peer_.reset();
  if (instance == this) instance = nullptr;
}

Application* Application::Instance() { return instance; }

void Application::Initialize() {
  if (peer_) peer_->Initialize();
}

void Application::SetTitle(std::string title) {
  title_ = std::move(title);
  if (peer_) peer_->TitleChanged();
}

void Application::Run() {
  if (main_form_ != nullptr && peer_) peer_->Run(*main_form_);
}

void Application::ShowException(const std::string& message) {
  if (peer_) peer_->ShowException(message);
}

void Application::ShowMessage(const std::string& text) {
  if (peer_) peer_->ShowMessage(text);
}

#ifndef _WIN32
std::unique_ptr<ApplicationPeer> Application::CreatePeer() { return nullptr; }
#endif

}  // namespace tavorin
