#pragma once

#include "framework/data/Config.h"

namespace velmo {

/// Sets the switches of a release build on a device, and puts every switch back when it goes out of scope.
class ScopedConfig {
 public:
  ScopedConfig() { Config::DEBUG = Config::PRINT = Config::ENGINE_EDITOR = false; }
  ScopedConfig(const ScopedConfig&) = delete;
  ScopedConfig& operator=(const ScopedConfig&) = delete;
  ~ScopedConfig() { Config::Restore(before_); }

 private:
  Config::Values before_ = Config::Snapshot();
};

}  // namespace velmo
