#include "framework/services/VelmoAccount.h"

#include <random>

#include "framework/app/IApplication.h"
#include "framework/app/ServerRequest.h"
#include "framework/data/PlayerPrefs.h"

namespace velmo {
namespace {

constexpr String PREF_USROBJID = u"USR_OBJ_ID", PREF_KEY = u"KEY";

Subscription fetching;

void Store(const String& key, const String& value) {
  PlayerPrefs::SetString(key, value);
  PlayerPrefs::Save();
}

}  // namespace

String VelmoAccount::Key() {
  constexpr int kDigits = 12;
  if (PlayerPrefs::GetString(PREF_KEY).IsEmpty()) {
    std::random_device random;
    StringBuilder key;
    while (key.Length() < kDigits) key.Append(u"0123456789abcdef"[random() % 16]);
    Store(PREF_KEY, key.ToString());
  }
  return PlayerPrefs::GetString(PREF_KEY);
}

String VelmoAccount::UserObjectId() { return PlayerPrefs::GetString(PREF_USROBJID); }

void VelmoAccount::UpdateUserObjectId() {
  const Ref<ServerRequest> request =
      IApplication::GetInstance().DoProcOnSrv(Concat(Config::NUMB_SERVER, u"getUsrObjId.php"), {Key()});
  fetching = IApplication::AddUpdatedEvent([request] {
    if (request->Step()) return;
    if (const String id = IApplication::GetRetOfSrvProc(); !id.IsNullOrEmpty()) Store(PREF_USROBJID, id);
    IsOpendLoginPage = false;
    fetching.Cancel();
  });
}

}  // namespace velmo
