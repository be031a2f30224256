#pragma once

namespace merrow {

class TipsData;

// Chooses the ticker's tips. Those that guide the player take every second pick in turn, and the picks between go to
// whichever tip has waited longest.
class TipRotation {
 public:
  // Null when no tip applies now.
  TipsData* Next();

  // Retires the tip for this park if its end condition holds, and answers whether it does.
  static bool RetireIfOver(TipsData& tip);

 private:
  static void CheckEndTerms();

  int updateCount_ = 0;
  int naviCount_ = 0;
};

}  // namespace merrow
