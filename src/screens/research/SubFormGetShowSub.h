#pragma once

#include "screens/research/RevealingPopup.h"

namespace merrow {

class ShowData;

// Announces a new stage show, whose cast fades in on a banner.
class SubFormGetShowSub : public RevealingPopup {
 public:
  explicit SubFormGetShowSub(int showId);

 private:
  Layout Declare() override;
  void FirstUpdate() override;
  void OnDrawCasts(Graphics& g, int basex, int basey) const;

  const ShowData& showData_;
};

}  // namespace merrow
