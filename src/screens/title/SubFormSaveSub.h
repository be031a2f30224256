#pragma once

#include "screens/title/SubFormSave.h"

namespace merrow {

// Saves the park to its slot, once, as soon as the window is open.
class SubFormSaveSub : public SubFormSave {
 public:
  SubFormSaveSub();

  bool Update() override;
  bool OnTouch(Key::ID key) override;
  using SubFormSave::OnTouch;

 private:
  void Save();
};

}  // namespace merrow
