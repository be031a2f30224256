#pragma once

#include "framework/graphics/Offscreen.h"

namespace velmo {

class UIComponent;

// A component's render target. It exists while it is enabled and the component sits in a container.
class UIOffscreen {
 public:
  explicit UIOffscreen(UIComponent& component) : com_(component) {}
  UIOffscreen(const UIOffscreen&) = delete;
  UIOffscreen& operator=(const UIOffscreen&) = delete;
  ~UIOffscreen();

  // A change makes the target anew.
  bool Enable() const { return enable_; }
  void SetEnable(bool enable) { Change(enable_, enable); }
  int Density() const { return density_; }
  void SetDensity(int density) { Change(density_, density); }
  int Order() const { return order_; }
  void SetOrder(int order) { Change(order_, order); }
  void ResetOffscreen();

  // Null without a target.
  Offscreen* Object() const { return object_.Get(); }
  void SetObject(Ref<Offscreen> object) { object_ = std::move(object); }
  operator Offscreen*() const { return Object(); }
  velmo::Image* Image() const { return object_ ? object_->Image() : nullptr; }

 private:
  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value) ResetOffscreen();
  }

  UIComponent& com_;
  int order_ = 0;
  int density_ = 1;
  bool enable_ = false;
  Ref<Offscreen> object_;
};

}  // namespace velmo
