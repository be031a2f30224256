#pragma once

#include "screens/events/AnnouncementForm.h"

namespace merrow {

// A cast member in the dark who comes into the light and speaks, above a message.
class SubFormNewCast : public AnnouncementForm {
 protected:
  enum TimeLineEventId { Fixed, Start };

  static constexpr int kMessageHeight = 64;

  Layout Declare() override;

  int figureImgId_ = 0;
  String speech_ = u"";

 private:
  Element Scene();
};

}  // namespace merrow
