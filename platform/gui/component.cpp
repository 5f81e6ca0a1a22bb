#include "platform/gui/component.h"

namespace tavorin {

Component::~Component() { DestroyComponents(); }

Component* Component::FindComponent(const std::string& name) const {
  for (const auto& component : components_) {
    if (component->Name() == name) return component.get();
  }
  return nullptr;
}

void Component::DestroyComponents() {
  while (!components_.empty()) {
    // Released before it is destroyed, so its destructor finds no list entry of itself.
    std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
    last.reset();
  }
}

void Component::Adopt(std::unique_ptr<Component> component, std::string name) {
  component->owner_ = this;
  component->name_ = std::move(name);
  components_.push_back(std::move(component));
}

}  // namespace tavorin
