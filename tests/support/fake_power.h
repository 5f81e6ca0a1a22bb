#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/system/power_api.h"

namespace tavorin::test {

/// Records the steps of a power-off in `events`: "open", "enable", "close", "poweroff".
class FakePower : public PowerApi {
 public:
  bool token_opens = true;
  bool privilege_enables = true;
  std::vector<std::string> events;
  std::function<void()> on_power_off;  // runs when the power-off is requested

  std::unique_ptr<ShutdownToken> OpenOwnToken() override {
    events.push_back("open");
    if (!token_opens) return nullptr;
    return std::make_unique<Token>(*this);
  }
  void PowerOff() override {
    events.push_back("poweroff");
    if (on_power_off) on_power_off();
  }

 private:
  class Token : public ShutdownToken {
   public:
    explicit Token(FakePower& power) : power_(power) {}
    ~Token() override { power_.events.push_back("close"); }
    bool EnableShutdownPrivilege() override {
      power_.events.push_back("enable");
      return power_.privilege_enables;
    }

   private:
    FakePower& power_;
  };
};

}  // namespace tavorin::test
