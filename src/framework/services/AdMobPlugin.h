#pragma once

#include <atomic>
#include <memory>

#include "framework/base/Vocabulary.h"
#include "platform/Plugin.h"

namespace velmo {

// The advertising side of the bridge. From any thread. A handle is null when there is no advertisement.
class AdMobPlugin {
 public:
  using Banner = std::shared_ptr<Plugin::Banner>;
  using Interstitial = std::shared_ptr<Plugin::Interstitial>;

  AdMobPlugin() = delete;

  static void Init() { AdSize = 0; }
  static void SetWeakOmit(bool omit) { weakOmit_ = omit; }
  // A unit is one id, or one for each language group: "@ja id @en id". Empty when the group has none.
  static String ResolveUnitId(const String& unit);

  static Banner CreateAdMobView(int adSize, const String& adUnitId, int location);
  static void RemoveAdMobView(const Banner& banner);
  static void ResetAdMobView() {}
  static void Start(const Banner& banner);
  static bool IsStart(const Banner& banner);
  static bool IsLoad(const Banner& banner);

  static Interstitial LoadInterstitialAd(const String& adUnitId);
  // The number of an InterstitialAd::State.
  static int GetInterstitialAdState(const Interstitial& ad);
  static void ShowInterstitialAd(const Interstitial& ad);

  // Of the banner asked for last.
  static inline std::atomic<int> AdSize = 0;

 private:
  static inline std::atomic<bool> weakOmit_ = false;
};

}  // namespace velmo
