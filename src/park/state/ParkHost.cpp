/*
 * Keeps the installed host as a plain pointer; Current builds the fallback at its first call, even
 * with a host installed.
 */
#include "park/state/ParkHost.h"

#include "park/state/AnsweringParkHost.h"

namespace merrow {
namespace {

ParkHost* installedHost = nullptr;

}  // namespace

ParkHost& ParkHost::Current() {
  static AnsweringParkHost answering;
  return installedHost ? *installedHost : answering;
}

void ParkHost::Install(ParkHost* host) { installedHost = host; }

}  // namespace merrow
