#pragma once

#include "framework/services/AdMobPlugin.h"

namespace velmo {

// The advertising banner. There is one at a time, which all these objects stand for. Main thread only.
class AdMobView : public Object {
 public:
  explicit AdMobView(AdMobPlugin::Banner admob) { admob_ = std::move(admob); }

  void Start() { AdMobPlugin::Start(admob_); }
  bool IsStart() const { return AdMobPlugin::IsStart(admob_); }
  bool IsLoad() const { return AdMobPlugin::IsLoad(admob_); }
  void Dispose() { AdMobPlugin::RemoveAdMobView(std::exchange(admob_, nullptr)); }

  // In pixels of the rendering resolution.
  static int GetAdHeight();
  // The canvas makes the banner again at the new place.
  static void SetAdmobPosition(int position);

 private:
  static inline AdMobPlugin::Banner admob_;
  static inline std::optional<int> adHeight_;
};

}  // namespace velmo
