#pragma once

#include "framework/services/ITapjoy.h"
#include "park/util/Merrow.h"

namespace merrow {

// The place of an offer wall, which this device does not have: every show fails. The balance it keeps is the player's
// own and outlasts the run.
class Tapjoy : public Object, public ITapjoy {
 public:
  enum class OfferState { None, Start, Failed, Disp };
  static constexpr char16_t PREFS_KEY[] = u"_Tapjoy";

  Tapjoy(const String& key, const String& offerwallName, const String& movieName, const String& freeMovieName,
         bool log);
  Tapjoy(const String& key, const String& offerwallName, bool log) : Tapjoy(key, offerwallName, nullptr, nullptr, log) {}
  // The last one made, or null.
  static Tapjoy* GetInstance() { return instance_; }

  void Init();
  void Quit();
  void CallBalance() override;
  // Each fails.
  bool ShowMovie() { return Fail(); }
  bool ShowFreeMovie() { return Fail(); }
  bool ShowOffers() { return Fail(); }

  OfferState GetOfferState() const { return offerState_; }
  int GetBalance() const { return balance_; }
  void AddBalance(int add);
  // Never below 0.
  void SubBalance(int sub);
  void Print(const String& s) const;

 protected:
  static inline Tapjoy* instance_ = nullptr;

 private:
  bool Fail();
  void StoreBalance();

  String key_, offerwallName_, movieName_, freeMovieName_;
  bool contentIsReadyForPlacement_ = false;
  bool initialize_ = false;
  bool backupMute_ = false;
  bool movieOnly_ = false;
  bool log_ = false;
  int balance_ = 0;
  OfferState offerState_ = OfferState::None;
};

// The game's offer wall.
class MyTapjoy : public Tapjoy {
 public:
  static constexpr int CONTENT_TYPE_OFFERWALL = 0, CONTENT_TYPE_MOVIE = 1;
  static constexpr char16_t SDK_KEY[] = u"";
  static constexpr char16_t OFFEREALL_NAME[] = u"GetFreeTicket";
  static constexpr char16_t MOVIEAD_NAME[] = u"PlayAd";
  static constexpr char16_t FREEAD_NAME[] = u"FreeAd";

  MyTapjoy() : Tapjoy(SDK_KEY, OFFEREALL_NAME, MOVIEAD_NAME, FREEAD_NAME, true) {}
  // Made on first use.
  static Tapjoy& GetInstance();
};

}  // namespace merrow
