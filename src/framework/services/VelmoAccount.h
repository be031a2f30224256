#pragma once

#include <atomic>

#include "framework/base/Vocabulary.h"

namespace velmo {

// The player's account, which is linked on a web page.
class VelmoAccount {
 public:
  // Names this installation to the account service; made on first use.
  static String Key();
  // Empty until the player has logged in.
  static String UserObjectId();
  static bool IsLogined() { return !UserObjectId().IsEmpty(); }

  // Asks the service for the account of this installation, over the next frames. Main thread.
  static void UpdateUserObjectId();
  static void Resume() { UpdateUserObjectId(); }

  // The login page was opened in a browser, and its result has not been fetched yet.
  static inline std::atomic<bool> IsOpendLoginPage = false;
};

}  // namespace velmo
