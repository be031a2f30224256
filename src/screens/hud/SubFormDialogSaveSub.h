#pragma once

#include "screens/hud/SubFormDialogSave.h"

namespace merrow {

// Saves the park behind its notice, says how it went, and waits for the back key.
class SubFormDialogSaveSub : public SubFormDialogSave {
 public:
  bool IsSaving() const { return state_ == Step::Saving; }

  bool Update() override;
  using SubFormDialogSave::OnClick;
  bool OnClick(Key::ID key) override { return IsSaving() || SubFormDialogSave::OnClick(key); }

 private:
  enum class Step { Opening, Saving, Done };

  void Save();

  Step state_ = Step::Opening;
};

}  // namespace merrow
