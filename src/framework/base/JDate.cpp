/*
 * Starts a JDate at JSystem's current time and compares dates by instant, not identity.
 */
#include "framework/base/JDate.h"

#include "framework/base/JSystem.h"

namespace velmo {

JDate::JDate() : JDate(JSystem::CurrentTimeMillis()) {}

bool JDate::Equals(const Object* obj) const {
  const auto* other = dynamic_cast<const JDate*>(obj);
  return other && other->date_ == date_;
}

}  // namespace velmo
