/*
 * Answers questions about the machine through Linux and C library calls, and offers a few services
 * to the process. Device is its own default, so a replacement overrides only what should differ.
 */
#include "platform/Device.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/Replaceable.h"

namespace velmo {

using DeviceSlot = Replaceable<Device, Device>;

Device& Device::Current() { return DeviceSlot::Current(); }

void Device::Install(std::unique_ptr<Device> device) { DeviceSlot::Install(std::move(device)); }

std::string Device::Model() const {
  utsname system{};
  if (uname(&system) != 0) return "Linux";
  return std::string(system.sysname) + " " + system.machine;
}

std::string Device::Name() const {
  utsname system{};
  return uname(&system) == 0 ? system.nodename : "";
}

// The library reports 0 when the count is unknown, hence the floor of 1.
int Device::ProcessorCount() const { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

std::optional<Device::Memory> Device::HeapMemory() const {
  const struct mallinfo2 heap = mallinfo2();
  // `arena` leaves out the large blocks that malloc maps separately, so hblkhd is added to the
  // total.
  return Memory{static_cast<int64_t>(heap.fordblks), static_cast<int64_t>(heap.arena + heap.hblkhd)};
}

void Device::WriteDebug(std::string_view message) {
  // Newline included, so that a single fwrite, which locks the stream, keeps the line whole.
  const std::string line = std::string(message) + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

int Device::CurrentThreadId() { return gettid(); }

void Device::SetThreadPriority(int threadId, ThreadPriority priority) {
  constexpr int kNiceness[] = {0, -2, 10};  // By ThreadPriority.
  // On Linux this accepts a thread's id and changes that thread alone.
  setpriority(PRIO_PROCESS, static_cast<id_t>(threadId), kNiceness[static_cast<int>(priority)]);
}

void Device::Exit(int status) {
  // Static destructors are skipped because workers may still be using what they destroy.
  std::fflush(nullptr);
  // _Exit need not flush open streams, hence the fflush before it.
  std::_Exit(status);
}

}  // namespace velmo
