/*
 * Passes process requests on to Device and JavaPlugin through one stateless instance, created on
 * the first GetRuntime call.
 */
#include "framework/base/JRuntime.h"

#include "framework/base/JavaPlugin.h"
#include "platform/Device.h"

namespace velmo {

JRuntime& JRuntime::GetRuntime() {
  static JRuntime instance;
  return instance;
}

void JRuntime::Exit(int status) { Device::Current().Exit(status); }

int64_t JRuntime::FreeMemory() { return JavaPlugin::FreeMemory(); }

int64_t JRuntime::TotalMemory() { return JavaPlugin::TotalMemory(); }

}  // namespace velmo
