#pragma once

#include "framework/data/Rect.h"
#include "framework/data/Size.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A window in which a message is typed out above its speaker and a name plate.
class SubFormTalk : public LayoutForm {
 public:
  // What the window covers of a screen of that size, where the park's talks stand: its bubble, the name plate under it
  // and the speaker beside the plate. The rest of its box is clear.
  static Rect CoveredArea(const Size& screen);
  // The typed message, for TextOf.
  static constexpr int kMessageUid = 6;

 protected:
  static constexpr int kWindowWidth = 240, kWindowHeight = 160;
  static constexpr Key::ID kWindowKey = Key::ID::_0;

  Layout Declare() override;

  String message_;
  String charaName_;
  int charaImageId_ = 0;
  int charaSebId_ = 0;
  bool customerVisible_ = false;  // The speaker is a guest, not an event character.
  bool nextVisible_ = false;
  int windowY_ = 0;
};

}  // namespace merrow
