/*
 * Picks the guest in front and sends the other possible fans across the panel from right to left,
 * again and again. `Start` must run first, as nothing is drawn before it; the walk also waits for
 * `completed` and for the timeline's `Fixed` event. A fan whose `span_` is zero is between
 * crossings or still delayed, and is not drawn.
 */
#include "screens/guests/Parts_FansSub.h"

#include "R/Chara.h"
#include "framework/data/Graph.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/util/Random.h"
#include "park/util/ResourceManagerExtension.h"
#include "ui/widgets/SebImage.h"

namespace merrow {
namespace {

constexpr SebId kWalkSheet = R::Chara::SEB_SUBFORM_WALKING_RIGHT;

}  // namespace

void Parts_FansSub::Start(int charaId, bool completed) {
  // Later calls change nothing, whatever their arguments, so no fan is added twice.
  if (std::exchange(started_, true)) return;
  completed_ = completed;
  const List<CharaData*> candidates = Data::Chara.Where([](const CharaData& row) { return row.CanBeFan(); });
  const CharaData& front = charaId < 0 ? *math::Random::Pick(candidates) : Data::Chara[charaId];
  charaImgId_ = front.imgId;
  for (const CharaData* chara : candidates) {
    // This compares addresses, so `front` must stay a reference to the table's row; a copy would
    // match no candidate.
    if (chara != &front) fans_.Add({.imgId_ = chara->imgId, .delay_ = math::Random::Rand(WALK_SPAN)});
  }
}

void Parts_FansSub::Fan::Walk() {
  constexpr int kFrom = 250, kTo = -10, kEdging = 50, kDepth = 15;
  constexpr int kLeastPercent = 80, kPercentRange = 40;
  constexpr int kFrameBias = 240;  // Keeps the frame positive beyond the left edge.
  if (delay_ > 0) {
    --delay_;
    return;
  }
  if (span_ == 0) {
    span_ = WALK_SPAN * (kLeastPercent + math::Random::Rand(kPercentRange)) / 100;
    count_ = 0;
    pos_.Y = -math::Random::Rand(kDepth);
  }
  pos_.X = Graph::Easing(kFrom, kTo, span_, ++count_, kEdging);
  // The step follows the position, not the time, so the legs keep pace with the easing: X = 250
  // gives 365 before the remainder, and X = -10 gives 235.
  frameNo_ =
      Remainder(pos_.X / 2 + kFrameBias, ResourceManagerExtension::GetMaxFrame(*AppData::resChara_(), kWalkSheet));
  if (count_ >= span_) span_ = 0;
}

bool Parts_FansSub::Update() {
  if (completed_ && IsFixed) {
    for (Fan& fan : fans_) fan.Walk();
  }
  return Parts_Fans::Update();
}

void Parts_FansSub::Draw(Graphics& g) {
  if (started_) Parts_Fans::Draw(g);
}

// Once set, the flag stays set, so the second `Fixed` event has no further effect.
void Parts_FansSub::OnTimeLineEvent(int eventId) { IsFixed |= eventId == Fixed; }

void Parts_FansSub::OnDrawFans(const OnDrawData& at) {
  List<Fan> walkers = fans_.Where([](const Fan& fan) { return fan.span_ > 0; });
  // Fans higher up are drawn first, and those nearer the foot after them.
  walkers.SortBy([](const Fan& fan) { return fan.pos_.Y; });
  at.g.SetRenderMode(Graphics::OP_ADD, kOpaque);
  const ScopeGuard restore([&] { at.g.SetRenderMode(); });
  for (const Fan& fan : walkers) {
    editor::ResourceManagerExtension::DrawSebImg(
        *AppData::resChara_(), at.g, fan.pos_.X, at.y + fan.pos_.Y, kWalkSheet, fan.frameNo_,
        {.imgId = fan.imgId_, .layer = 0, .flipMode = Graphics::FLIP_HORIZONTAL});
  }
}

}  // namespace merrow
