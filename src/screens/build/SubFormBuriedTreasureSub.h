#pragma once

#include "screens/build/SubFormBuriedTreasure.h"

namespace merrow {

// Announces a find with an opening chest. When dismissed it leaves a second, windowless instance to slide away.
class SubFormBuriedTreasureSub : public SubFormBuriedTreasure {
 public:
  explicit SubFormBuriedTreasureSub(Mode mode = Mode::Opening);

  bool Update() override;
  bool OnTouch(Key::ID key) override;

 private:
  void FirstUpdate();

  WeakRef<FormBase> prevTopForm_;
  bool isFirstUpdated_ = false;
};

}  // namespace merrow
