#pragma once

#include "screens/hud/SubFormDialogSub.h"

namespace merrow {

// A notice without buttons that saves the park, says how it went, and waits for the back key.
class SubFormDialogSaveSub : public SubFormDialogSub {
 public:
  SubFormDialogSaveSub();

  bool IsSaving() const { return state_ == Step::Saving; }

  bool Update() override;
  using SubFormDialogSub::OnClick;
  bool OnClick(Key::ID key) override { return IsSaving() || SubFormDialogSub::OnClick(key); }

 private:
  enum class Step { Opening, Saving, Done };

  void Save();

  Step state_ = Step::Opening;
};

}  // namespace merrow
