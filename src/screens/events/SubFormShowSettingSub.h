#pragma once

#include "screens/events/SubFormShowSetting.h"

namespace merrow {

// Chooses the stage's show for each season.
class SubFormShowSettingSub : public SubFormShowSetting {
 public:
  static constexpr int CAST_INTERVAL = 17;
  static constexpr int MASCOT_OFFSET = 16;

  // With a negative `frameCnt` the cast stands still. A negative `alpha` darkens whoever is not found or not active.
  static void DrawCasts(Graphics& g, int frameCnt, const ShowData* show, bool active, int basex, int basey, int alpha);

  bool Init() override;
  bool Update() override;
  using SubFormShowSetting::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int id) override { return false; }
  void OnChangeSelectScrollList(int id) override { UpdateInfo(); }
  void OnFinish() override;

 private:
  void UpdateList() override;
  void UpdateInfo();
  void Decide();
  void OnDrawCasts(Graphics& g, int x, int y) override { DrawCasts(g, frameCnt_, onAir_, true, x, y, -1); }

  int frameCnt_ = 0;
  int dispInfo_ = -1;  // The row that the description is of.
};

}  // namespace merrow
