#pragma once

#include "framework/base/JavaPlugin.h"
#include "framework/data/Config.h"

namespace velmo {

/// Sets the switches of a release build on a device, and puts every switch back when it goes out of scope. Whether
/// there is a device, and so the locale and the language, is decided afresh each time.
class ScopedConfig {
 public:
  ScopedConfig() {
    Config::DEBUG = Config::PRINT = Config::ENGINE_EDITOR = false;
    JavaPlugin::Init();
  }
  ScopedConfig(const ScopedConfig&) = delete;
  ScopedConfig& operator=(const ScopedConfig&) = delete;
  ~ScopedConfig() {
    Config::Restore(before_);
    JavaPlugin::Init();
  }

 private:
  Config::Values before_ = Config::Snapshot();
};

}  // namespace velmo
