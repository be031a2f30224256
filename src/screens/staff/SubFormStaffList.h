#pragma once

#include "screens/staff/StaffHouseForm.h"

namespace merrow {

class Parts_DialogueSub;

// A line for each staff house and whoever lives there, above an explanation or a word of help.
class SubFormStaffList : public StaffHouseForm {
 public:
  explicit SubFormStaffList(int serialNumber = kNoHouse);
  ~SubFormStaffList() override;

 protected:
  Layout Declare() override;

  String explain_ = u"";
  bool explainVisible_ = false;
  bool helpVisible_ = false;
  Ref<Parts_DialogueSub> parts_Dialogue_;

 private:
  Element PlaceHalf();
  Element StaffHalf();
};

}  // namespace merrow
