#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// Announces a find with an opening chest. When dismissed it leaves a second, windowless instance to slide away.
class SubFormBuriedTreasureSub : public LayoutForm {
 public:
  enum class Mode { Opening, Closing };

  explicit SubFormBuriedTreasureSub(Mode mode = Mode::Opening);

  bool Update() override;
  bool OnTouch(Key::ID key) override;

 protected:
  Layout Declare() override;

 private:
  void FirstUpdate();

  Mode mode_;
  WeakRef<FormBase> prevTopForm_;
  bool isFirstUpdated_ = false;
  int rotRate6_ = 242;  // The light's angle.
};

}  // namespace merrow
