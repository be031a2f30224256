#pragma once

#include "screens/events/SubFormParadeSetting.h"

namespace merrow {

// Arranges the parade of each season.
class SubFormParadeSettingSub : public SubFormParadeSetting {
 public:
  // 0 with nobody to march, 2 with somebody new, else 1.
  static int GetMenuState();

  // An index is a cell of the grid.
  bool IsSelected(int index) const { return lineUp_.IsChosen(index); }
  void Toggle(int index);
  int CapacityLeft() const { return lineUp_.CapacityLeft(); }
  // A diagnostic: whether all three of the studio's own characters march.
  bool VelmoParade() const;

  bool Init() override;
  bool Update() override;
  using SubFormParadeSetting::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int id) override;
  void OnFinish() override;

 private:
  void UpdateList() override;
  void UpdateInfo();
  bool HasSelectedCell() const;
  void OpenElementInfo();
  void ConfirmReset();

  bool isDirty_ = false;
};

}  // namespace merrow
