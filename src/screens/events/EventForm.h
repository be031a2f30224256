#pragma once

#include "ui/forms/SubForm.h"

namespace merrow {

// A sub-form of the event type with nothing of its own. Events are shown by SubFormEventSub.
class EventForm : public SubForm {
 public:
  EventForm() : SubForm(TYPE_EVENT) {}

  static Ref<EventForm> MakeEvent(const String& data, const String& arg, const Array<Array<int>>& script, bool save) {
    return New<EventForm>();
  }
};

}  // namespace merrow
