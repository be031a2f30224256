/*
 * Fills the show pop-up from one row of the show table: the constructor composes the message,
 * FirstUpdate plays the jingle, and OnDrawCasts paints the cast with an opacity that follows
 * update_.
 */
#include "screens/research/SubFormGetShowSub.h"

#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/ShowData.h"
#include "park/util/SoundDefine.h"
#include "screens/events/SubFormShowSettingSub.h"

namespace merrow {

// showData_ is a reference into Data::Show, so showId must name an existing row. It is bound
// before the body reads it.
SubFormGetShowSub::SubFormGetShowSub(int showId) : showData_(Data::Show[showId]) {
  message_ =
      DialogData::Get(DialogData::GetShow, 0, Concat(Data::Chara[showData_.mainCharaId].Name(), "\t", showData_.name));
}

void SubFormGetShowSub::FirstUpdate() { apdat_.PlayJingleEx(SoundDefine::Get); }

void SubFormGetShowSub::OnDrawCasts(Graphics& g, int basex, int basey) const {
  constexpr int kStandingStill = -1;
  // Opacity grows with update_: 10 gives 10 * 256 / 20 = 128. From 20 on the inner min holds the
  // result at 256, which the outer one limits to kOpaque.
  const int alpha = std::min(kOpaque, std::min(update_, kFadeSpan) * 256 / kFadeSpan);
  SubFormShowSettingSub::DrawCasts(g, kStandingStill, &showData_, /*active=*/true, basex, basey, alpha);
}

}  // namespace merrow
