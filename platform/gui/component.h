#pragma once
// The base of everything placed on a form: a name, an owner that destroys it, and the type of
// every event's sender.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavorin {

class Component;

/// An event that says only who raised it.
using NotifyEvent = std::function<void(Component& Sender)>;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  /// Destroys the owned components, the last created first.
  virtual ~Component();

  /// The name the form gives it, e.g. "ComboBox1".
  const std::string& Name() const { return name_; }
  /// The component that destroys this one; nullptr for none.
  Component* Owner() const { return owner_; }

  /// Constructs a T named `name` that this component owns.
  template <typename T, typename... Args>
  T& Create(std::string name, Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& created = *component;
    Adopt(std::move(component), std::move(name));
    return created;
  }
  /// The owned component named `name`; nullptr when there is none.
  Component* FindComponent(const std::string& name) const;

 protected:
  /// Destroys the owned components now; a derived destructor calls it while its parts still
  /// stand.
  void DestroyComponents();

 private:
  void Adopt(std::unique_ptr<Component> component, std::string name);

  std::string name_;
  Component* owner_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace tavorin
