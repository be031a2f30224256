/*
 * Creates the one line-up object on the first request and returns that same object ever after.
 */
#include "park/online/MyLineup.h"

namespace merrow {

MyLineup& MyLineup::GetInstance() {
  static const Ref<MyLineup> instance = New<MyLineup>();
  return *instance;
}

}  // namespace merrow
