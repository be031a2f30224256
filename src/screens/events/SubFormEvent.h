#pragma once

#include "screens/events/AnnouncementForm.h"

namespace merrow {

// A typed-out message under one of eleven scenes.
class SubFormEvent : public AnnouncementForm {
 protected:
  // In the order of EventMessageType.
  enum TimeLineEventId {
    Event1,
    Event2,
    Event3,
    Event4,
    Event5,
    Event6,
    Event7,
    Event8,
    Event9,
    Event10,
    Event_Mono,
    MAX_ID
  };

  static constexpr int kMessage = 9;

  Layout Declare() override;

 private:
  static Element HappyScene();
  static Element SadScene();
  static Element Celebration();
  static Element Exhibits();
};

}  // namespace merrow
