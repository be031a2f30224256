#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class Parts_DialogueSub;

// The jobs that a free worker can take, or a remark that there are none.
class SubFormInfraList : public LayoutForm {
 protected:
  Layout Declare() override;

  String title_;
  List<String> names_, categoryNames_;
  List<int> costs_, numImgIds_, thumbnailImgIds_;
  List<bool> isNews_, recommendedVisibles_;
  bool listVisible_ = false;
  Ref<Parts_DialogueSub> parts_Dialogue_;

 private:
  Element Row();
};

}  // namespace merrow
