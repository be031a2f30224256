#pragma once

#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

class Parts_DialogueSub;

// The park's stars above a panel: five goals, a remark that there are none yet, or the closing picture.
class SubFormRankUpInfo : public LayoutForm {
 public:
  enum TimeLineEventId { Exist, NotExist, FiveStars, NotCompleted, Completed, MAX_ID };

 protected:
  static constexpr int kButton = 31;

  Layout Declare() override;
  virtual void OnDrawMascots(const OnDrawData& at) {}

  String name_ = u"", title_ = u"", message_ = u"", buttonName_ = u"", instructionText_ = u"";
  int stars_ = 0;
  List<String> conditions_, currents_, completeTexts_;
  List<int> checkFrames_;
  bool buttonVisible_ = false;
  bool instructionVisible_ = false;
  bool completeDebugVisible_ = false;
  Ref<Parts_DialogueSub> parts_Dialogue_;

 private:
  Element Panel();
  Element Goals();
};

}  // namespace merrow
