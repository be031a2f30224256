#pragma once

#include <atomic>
#include <exception>

#include "framework/base/Vocabulary.h"

namespace velmo {

// The player's account, which is linked on a web page: the device keeps a key, the page ties it to a user object id, and
// the id, once fetched, shows that the player has logged in.
class VelmoAccount {
 public:
  static constexpr String PREF_USROBJID = u"USR_OBJ_ID";
  static constexpr String PREF_KEY = u"KEY";

  // Names this installation to the account service: 12 hexadecimal digits, made on first use.
  static String Key();
  // Empty until the player has logged in.
  static String UserObjectId();
  static bool IsLogined() { return !UserObjectId().IsEmpty(); }

  // From a worker: opens the login page and waits until its result has been fetched. On the main thread it throws.
  static bool OpenLoginPage();
  // Asks the service for the account of this installation, over the next frames. Main thread.
  static void UpdateUserObjectId();
  static void Resume() { UpdateUserObjectId(); }

  // The login page was opened in a browser, and its result has not been fetched yet.
  static inline std::atomic<bool> IsOpendLoginPage = false;

 private:
  static void StartLoginPage();
  static void SetUserObjectId(const String& id);
};

}  // namespace velmo
