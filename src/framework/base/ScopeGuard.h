#pragma once

#include <exception>
#include <utility>

#include "framework/base/Exception.h"

namespace velmo {

// Runs an action when the scope ends, however it ends: `ScopeGuard restore([&] { g.PopClip(); });`
template <class Action>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(Action action) : action_(std::move(action)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    try {
      if (armed_) action_();
    } catch (const std::exception& error) {
      ReportSwallowed("ScopeGuard", error);
    } catch (...) {
      // A thread abort, which the action meets when the thread is ending anyway: the abort stays set, and the next
      // wait of the thread throws it again. Leaving a destructor, it would end the process.
    }
  }

  void Dismiss() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

// Gives a variable a value until the scope ends.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), before_(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(before_); }

 private:
  T& variable_;
  T before_;
};

}  // namespace velmo
