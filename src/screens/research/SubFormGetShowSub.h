#pragma once

#include "screens/research/SubFormGetShow.h"

namespace merrow {

class ShowData;

// Announces a new stage show, whose cast fades in on a banner.
class SubFormGetShowSub : public SubFormGetShow {
 public:
  explicit SubFormGetShowSub(int showId);

 private:
  void FirstUpdate() override;
  void OnDrawCasts(Graphics& g, int basex, int basey) const override;

  const ShowData& showData_;
};

}  // namespace merrow
