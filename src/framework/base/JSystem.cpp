/*
 * Forwards clock, device and runtime requests to the platform and runtime singletons, and holds
 * the range check that Arraycopy runs on both arrays before it copies.
 */
#include "framework/base/JSystem.h"

#include "framework/base/JRuntime.h"
#include "platform/Clock.h"
#include "platform/Device.h"

namespace velmo {

void JSystem::CheckCopyRange(int position, int length, int arrayLength) {
  // Subtracting cannot overflow once position is known not to be negative, whereas `position +
  // length` could: position 2147483647 with length 1 would wrap round and pass.
  if (position < 0 || length < 0 || length > arrayLength - position) {
    throw ArgumentException(Concat(length, u" elements from ", position, u" lie outside an array of ", arrayLength));
  }
}

int64_t JSystem::CurrentTimeMillis() { return Clock::Current().NowMillis(); }

int64_t JSystem::UptimeMillis() { return Clock::Current().MonotonicMillis(); }

String JSystem::GetProperty(const String& key) {
  if (key != u"microedition.platform" && key != u"Platform") return nullptr;
  return String::FromUtf8(Device::Current().Model());
}

void JSystem::Exit(int status) { JRuntime::GetRuntime().Exit(status); }

void JSystem::Gc() { JRuntime::GetRuntime().Gc(); }

}  // namespace velmo
