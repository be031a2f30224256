#pragma once

#include "park/state/ParkHost.h"

namespace merrow {

/// Installs a test's own host for as long as it is in scope, and takes it out again before the host itself goes, so
/// that the next test in the same process never reaches a host that has gone. Declare it after the host.
class InstalledParkHost {
 public:
  explicit InstalledParkHost(ParkHost& host) { ParkHost::Install(&host); }
  InstalledParkHost(const InstalledParkHost&) = delete;
  InstalledParkHost& operator=(const InstalledParkHost&) = delete;
  ~InstalledParkHost() { ParkHost::Install(nullptr); }
};

}  // namespace merrow
