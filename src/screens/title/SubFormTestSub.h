#pragma once

#include "screens/title/SubFormTest.h"

namespace merrow {

// For developers: shows what the game pad's buttons and sticks report.
class SubFormTestSub : public SubFormTest {
 public:
  bool Init() override;
  bool Update() override;
  bool OnTouch(Key::ID key) override;
  using SubFormTest::OnTouch;
  bool OnSelectedScrollList(int cell) override { return false; }

 protected:
  void OnDrawButtons(const OnDrawData& at) override;

 private:
  void ReadAxes();
};

}  // namespace merrow
