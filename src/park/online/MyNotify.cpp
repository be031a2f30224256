/*
 * Creates the one notification object on the first request and returns it ever after.
 */
#include "park/online/MyNotify.h"

namespace merrow {

MyNotify& MyNotify::GetInstance() {
  static const Ref<MyNotify> instance = New<MyNotify>();
  return *instance;
}

}  // namespace merrow
