/*
 * Stands in for an offer wall: it keeps a balance in the engine preferences and logs its calls,
 * while shows end in Fail. Init reads the stored balance and has to precede AddBalance and
 * SubBalance, which write the amount in memory over the stored one.
 */
#include "park/online/Tapjoy.h"

#include "framework/base/Log.h"
#include "framework/data/EnginePrefs.h"

namespace merrow {

// movieOnly_ needs a movie name and no offer wall name; MyTapjoy passes both, so there it is
// false. The newest object takes over instance_.
Tapjoy::Tapjoy(const String& key, const String& offerwallName, const String& movieName, const String& freeMovieName,
               bool log)
    : key_(key),
      offerwallName_(offerwallName),
      movieName_(movieName),
      freeMovieName_(freeMovieName),
      movieOnly_(offerwallName.IsNullOrEmpty() && !movieName.IsNullOrEmpty()),
      log_(log) {
  instance_ = this;
  const auto named = [](const String& name) { return name.IsNull() ? String(u"null") : name; };
  Print(Concat(u"[Tapjoy] Create(", named(offerwallName), u",", named(movieName), u")    movieOnly_:",
               movieOnly_ ? u"True" : u"False"));
}

void Tapjoy::Init() {
  // A repeated call returns here, so the balance is read from the preferences once per object.
  if (std::exchange(initialize_, true)) return;
  Print(u"[Tapjoy] Init");
  balance_ = EnginePrefs::GetInt(PREFS_KEY, 0);
  Print(Concat(u"[Tapjoy] Init_balance:", balance_));
}

void Tapjoy::Quit() {
  if (initialize_) Print(u"[Tapjoy] Quit");
}

void Tapjoy::CallBalance() { Print(u"[Tapjoy] CallBalance"); }

bool Tapjoy::Fail() {
  offerState_ = OfferState::Failed;
  return false;
}

void Tapjoy::AddBalance(int add) {
  balance_ += add;
  Print(Concat(u"[Tapjoy] AddBalance:", balance_));
  StoreBalance();
}

void Tapjoy::SubBalance(int sub) {
  // Taking 50 from a balance of 30 leaves 0, not -20.
  balance_ = std::max(0, balance_ - sub);
  Print(Concat(u"[Tapjoy] SubBalance:", balance_));
  StoreBalance();
}

void Tapjoy::StoreBalance() {
  EnginePrefs::SetInt(PREFS_KEY, balance_);
  EnginePrefs::Save();
}

void Tapjoy::Print(const String& s) const {
  if (log_) Log::Info(s);
}

Tapjoy& MyTapjoy::GetInstance() {
  static Ref<MyTapjoy> made;
  // The base constructor sets instance_, so a Tapjoy made elsewhere earlier is returned instead of
  // a new MyTapjoy.
  if (!instance_) made = New<MyTapjoy>();
  return *instance_;
}

}  // namespace merrow
