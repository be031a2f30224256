/*
 * Fills the celebration for one reviewer from the data tables, then adds its sounds and the crowd
 * around the spotlight. The constructor sets every bound text and image, so the form is ready
 * before its first update. Closing waits until the message is fully revealed.
 */
#include "screens/feed/SubFormReviewerCompleteSub.h"

#include "R/Chara.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/ReviewerData.h"
#include "park/util/ConstArray.h"
#include "ui/widgets/SebImage.h"

namespace merrow {
namespace {

// Where the others stand; any more stay out of the picture.
constexpr ConstArray<Pos, 7> otherPos{{{-1, -4}, {-17, 0}, {-32, -1}, {-46, 3}, {45, -2}, {67, -1}, {92, 5}}};

}  // namespace

SubFormReviewerCompleteSub::SubFormReviewerCompleteSub(int reviewerId)
    : others_(
          Data::Reviewer.Where([&](const ReviewerData& row) { return row.id != reviewerId && row.IsCompleted(); })) {
  const ReviewerData& reviewer = Data::Reviewer[reviewerId];
  const CharaData& chara = Data::Chara[reviewer.charaId];
  charaImgId_ = chara.imgId;
  message_ = DialogData::Get(DialogData::ReviewerComplete, 0, chara.name);
  fukiText_ = reviewer.rewardText;
}

void SubFormReviewerCompleteSub::FirstUpdate() { apdat_.PlayJingleEx(Jingle::Joy2); }

// The soft key and the return value follow the same test, so the key appears just when the form
// can move on.
bool SubFormReviewerCompleteSub::UpdateNext() {
  defaultSoftId2_ = IsRevealed() ? SOFT::MODORU : SOFT::NONE;
  return IsRevealed();
}

void SubFormReviewerCompleteSub::PlayCloseSe() { apdat_.PlaySe(Se::Cancel); }

void SubFormReviewerCompleteSub::OnTimeLineEvent(int eventId) {
  if (eventId == Speaks) apdat_.PlaySe(Se::Idea);
}

void SubFormReviewerCompleteSub::OnDrawOthers(const OnDrawData& at) {
  at.g.SetRenderMode(Graphics::OP_ADD, kOpaque);
  // With nine others only the first seven are drawn, and with none the loop does nothing.
  for (int i = 0; i < std::min(otherPos.Length(), others_.Count()); ++i) {
    const auto [x, y] = otherPos[i];
    // Everybody faces the spotlight.
    SebImage::Draw(*AppData::resChara_(), at.g, at.x + x, at.y + y, R::Chara::SEB_SUBFORM_WALKING_RIGHT, 0,
                   {.imgId = Data::Chara[others_[i]->charaId].imgId,
                    .flipMode = x >= 0 ? Graphics::FLIP_HORIZONTAL : Graphics::FLIP_NONE});
  }
  // Put the mode back, or whatever is drawn next would be added to the picture too.
  at.g.SetRenderMode();
}

}  // namespace merrow
