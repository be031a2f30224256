#pragma once

#include <atomic>

#include "framework/services/AdMobPlugin.h"

namespace velmo {

class Graphics;

// A full-screen advertisement. A worker loads and shows it, while the frames draw a note or a countdown over the game.
class InterstitialAd : public Object {
 public:
  enum class State { None = -1, Load = 0, Loaded = 1, Show = 2, Close = 3, Error = 10 };

  static constexpr int COUNTDOWN_MILISECOND = 3000;

  InterstitialAd() { isEnabledCountDown_ = true; }

  void SetAdUnitId(const String& unit) { adUnitId_ = AdMobPlugin::ResolveUnitId(unit); }
  void SetEnabledCountDown(bool enabled) { isEnabledCountDown_ = enabled; }

  // These two block for many seconds, so never on the main thread. Load answers whether there is an advertisement.
  bool Load();
  void Show();
  void Dispose();

  State GetState() const { return static_cast<State>(AdMobPlugin::GetInterstitialAdState(object_)); }
  // Also while it is on screen.
  bool IsLoaded() const;

  static void DisableShowLoading() { showLoading_ = false; }
  // Every paint, above the surfaces.
  static void DrawLoading(Graphics& g);

 private:
  void WaitWhileLoading() const;

  static inline std::atomic<bool> showLoading_ = false;
  static inline std::atomic<bool> showCountDown_ = false;
  static inline std::atomic<bool> isEnabledCountDown_ = false;
  static inline std::atomic<int64_t> showCountBegin_ = 0;

  String adUnitId_;
  AdMobPlugin::Interstitial object_;
};

}  // namespace velmo
