#pragma once

#include "screens/hud/Parts_Dialogue.h"

namespace merrow {

// Shows a remark for as long as its host does, or lets it fade.
class Parts_DialogueSub : public Parts_Dialogue {
 public:
  static constexpr int FADE_SPAN = 15;
  static constexpr int kForEver = -1;

  // It fades once the part, counting from when it was made, has had `span` updates.
  void Start(int charaImgId, String text, int span = kForEver);
  int Alpha() const { return alpha_; }

  bool Update() override;

 private:
  int span_ = kForEver;
};

}  // namespace merrow
