#pragma once

#include "framework/base/Vocabulary.h"

namespace velmo {

// A web page shown inside the application, as far as the back key is concerned.
class WebBox : public Object {
 public:
  virtual bool IsFullscreen() const = 0;
  virtual bool IsDisposed() const = 0;
  virtual bool IsGree() const = 0;
  virtual void Back() = 0;

  // The open boxes with their ids, oldest first.
  static inline List<std::pair<int, Ref<WebBox>>> boxes_;
};

}  // namespace velmo
