#pragma once

#include "framework/app/SurfaceBase.h"
#include "framework/base/JRandom.h"
#include "park/util/Merrow.h"

namespace velmo {
class Image;
class JarInflater;
}  // namespace velmo

namespace merrow {

// The strip below the game that shows the maker's pictures until an advertisement has loaded. Without advertising it
// lies outside the window.
class GameBanner : public SurfaceBase {
 public:
  GameBanner();
  ~GameBanner() override;

  bool Visible() const;
  // Changes to another picture of the banner pack, or to none.
  void Load();
  void Unload();

  void Draw(Graphics& g) override;
  void OnTouchEvent(TouchEvent& evt) override;
  bool IsGameSurface() override { return false; }
  // The pack's invitation text, read with each picture.
  const String& GetFriendBanner() const { return friendBanner_; }
  void RotateClear() override {}

 private:
  static constexpr int kNone = -1;

  List<int> Candidates(const JarInflater& pack) const;
  void DrawPicture(Graphics& g);

  Ref<Image> image_;
  int current_ = kNone;
  int64_t currentBeginTime_ = 0;
  int64_t showBeginTime_;
  JRandom random_;
  // The banner starts the advertisement.
  bool useAdmob_ = true;
  String friendBanner_ = u"";
};

}  // namespace merrow
