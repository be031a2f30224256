#pragma once

#include "screens/research/RevealingPopup.h"

namespace merrow {

// The star that a research has earned, or the ticket gauge that consoles for a failure.
class SubFormGetPower : public RevealingPopup {
 public:
  explicit SubFormGetPower(bool isSuccess = true);

 protected:
  Layout Declare() override;
  virtual void OnDrawPlus(Graphics& g, int x, int y) {}

  const bool isSuccess_;
  int iconFrame_ = 0;
  int starNum_ = 0;  // Read once, by Declare.
  float gaugeValue_ = 0;
  int ticketNum_ = 0;
  int ticketNumScale_ = 100;

 private:
  List<Element> Stars() const;
  Element TicketGauge();
};

}  // namespace merrow
