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
  // In the window's box: the pocket below the bubble where the speaker stands, inside its rim, from the line of the
  // bubble's foot down to the pocket's foot. A guest is drawn there at its own size, its feet on the guest's foot, so
  // that a helmet or a pony tail stays inside as the event characters' pictures do: drawn half as large again, every
  // guest rose over the bubble's foot and the wider ones reached past the pocket's sides.
  static constexpr Rect kPocketInside{18, 116, 32, 30};
  static constexpr int kGuestFootX = 34, kGuestFootY = 145;
  static constexpr int kGuestScale = 100;
  static constexpr int kWindowWidth = 240, kWindowHeight = 160;

 protected:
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
