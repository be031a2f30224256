#pragma once

#include "framework/base/JObject.h"

namespace velmo {

// A bool as an object. Its text is "True" or "False".
class JBoolean : public Boxed<bool> {
 public:
  explicit JBoolean(bool value) : Boxed(value) {}

  bool BooleanValue() const { return Value(); }
};

}  // namespace velmo
