#pragma once

#include "framework/data/Config.h"
#include "park/util/Merrow.h"

namespace merrow {

// This build's configuration. The application hands Values() to Config::Create at start-up, and from then on nearly
// everything reads Config; the members here are those that the game reads directly.
struct MyConfig {
  static constexpr int FPS = 30;
  static constexpr int PID = 151;
  static constexpr int APPLI_VERSION = 147;

  static constexpr bool AD24_ENABLE = false;
  static constexpr bool REVIEW_ENABLE = false;
  static constexpr bool SNS_SHARE_ENABLE = false;
  static constexpr bool LOAD_ATLAS = true;
  static constexpr bool LOWDEPTH_TEST = false;
  static constexpr bool DEBUG = false;
  static constexpr bool DEBUG_CMD = false;
  static constexpr bool DEV_MODE = false;
  static constexpr bool PTW = false;
  static inline bool ADMOB_ENABLE = false;

  // Addresses from the settings; empty while their host is not set.
  static String SHARE_URL_JP();
  static String SHARE_URL_EN();

  static const Config::Values& Values();
};

}  // namespace merrow
