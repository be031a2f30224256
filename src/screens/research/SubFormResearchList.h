#pragma once

#include "park/rules/Research.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

class Parts_DialogueSub;

// A facility's research subjects, one to a row, over a bar that explains the selected one.
class SubFormResearchList : public LayoutForm {
 public:
  SubFormResearchList();
  ~SubFormResearchList() override;

 protected:
  Layout Declare() override;
  virtual void OnDrawPoints(Graphics& g, int basex, int basey, int id) {}
  virtual void OnDrawStars(Graphics& g, int basex, int basey, int id) {}

  String title_;
  List<SubjectEntry> subjects_;
  List<String> researchNames_;
  List<int> bookFrames_;
  List<bool> isNews_;
  bool isEmpty_ = false;
  Ref<Parts_DialogueSub> parts_Dialogue_;

  String footerText_;
  int ratio_ = 0;
  bool ratioVisible_ = false;

 private:
  Element Row();
  Element Footer();
  Element Name();
  Element Stars();
  Bound<bool> RowIs(bool SubjectEntry::*state) const;
};

}  // namespace merrow
