#pragma once

#include "screens/events/AnnouncementForm.h"
#include "ui/forms/OnDrawData.h"

namespace merrow {

// A street for new visitors to walk along, above a message.
class SubFormNewCustomer : public AnnouncementForm {
 protected:
  Layout Declare() override;
  // At the spot where a visitor stops.
  virtual void OnDrawChara(const OnDrawData& at) {}
};

}  // namespace merrow
