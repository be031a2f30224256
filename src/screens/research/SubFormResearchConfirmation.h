#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The costs and the chance of one research, over a button to start it and perhaps one to use a ticket.
class SubFormResearchConfirmation : public LayoutForm {
 public:
  // Every cost is nought until the behaviour gives the research's.
  SubFormResearchConfirmation();

 protected:
  static constexpr Key::ID kConfirmKey = Key::ID::_0, kTicketKey = Key::ID::_1;
  static constexpr int kBlankEffectFrame = 3;

  Layout Declare() override;

  String title_, text_;
  int thumbnailImgId_ = 0;
  Array<int> costValues_;
  int ratio_ = 0;
  int dropItemFrame_ = kBlankEffectFrame;
  String confirmName_;
  bool ticketVisible_ = false;
  int ticketNum_ = 0;

 private:
  Element CostPanel();
  Element Cost(int kind);
  Element ConfirmButton();
  Element TicketButton();
};

}  // namespace merrow
