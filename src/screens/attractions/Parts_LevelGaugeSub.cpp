/*
 * Draws a facility's research progress as a row of star pips, or a mark in their place at the top
 * level. Start chooses the research and the direction, Update decides between pips and mark, and
 * the static functions do the drawing, for this panel or for callers without one.
 */
#include "screens/attractions/Parts_LevelGaugeSub.h"

#include "R/Icon.h"
#include "R/Moji.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "park/util/ResourceManagerExtension.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout Parts_LevelGaugeSub::Declare() {
  constexpr int kWidth = 34;
  // 34 / 2 - 6 = 11: the pips start 11 pixels left of the drawing point and run right, or, when
  // flipped, start 11 pixels right of it and run left.
  constexpr int kFirstPip = kWidth / 2 - GAUGE_INTERVAL;
  return Layout().Panel().Children({
      Group()
          .Size(kWidth, 10)
          .Children({
              Custom([this](const OnDrawData& at) {
                DrawLevelGauge(at.g, research_, at.x + (isFlip_ ? kFirstPip : -kFirstPip), at.y, isFlip_);
              })
                  .Size(14, 14)
                  .Centered()
                  .HiddenIf(&maxVisible_),
              Sprite(R::Moji::SEB_MAX).Size(30, 16).Centered().Offset(3, 1).ShownIf(&maxVisible_),
          }),
  });
}

void Parts_LevelGaugeSub::Start(int researchId, bool flip) {
  research_ = Data::Research.Find(researchId);
  isFlip_ = flip;
}

bool Parts_LevelGaugeSub::Update() {
  // Worked out again at each update, so a level gained while the panel is open switches it to the
  // mark.
  maxVisible_ = research_ && Data::Facility[research_->facilityId].Level >= research_->maxLevel;
  LayoutForm::Update();
  return true;
}

void Parts_LevelGaugeSub::DrawLevelGauge(Graphics& g, const ResearchData* research, int basex, int basey, bool isFlip) {
  if (!research) return;
  const auto [count, denom] = research->GetGaugeValue();
  // The gauge value gives the count first, but this overload takes the total first; both are ints,
  // so a swap would still compile.
  DrawLevelGauge(g, basex, basey, isFlip, denom, count);
}

void Parts_LevelGaugeSub::DrawLevelGauge(Graphics& g, int basex, int basey, bool isFlip, int denom, int count) {
  enum Pip { kDone, kToDo };
  const int step = isFlip ? -GAUGE_INTERVAL : GAUGE_INTERVAL;
  g.SetRenderMode(Graphics::OP_ADD, kOpaque);
  // With a total of 4, a count of 1 and no flip, pips stand at 0, 6, 12 and 18 from basex, and
  // only the first is drawn as done.
  for (int i = 0; i < denom; ++i) {
    ResourceManagerExtension::DrawSebImg(*AppData::resIcon_(), g, basex + i * step, basey, R::Icon::SEB_RESEARCH_STAR,
                                         i < count ? kDone : kToDo, -1, 0);
  }
  // Ends the additive mode, which would otherwise carry over to whatever is drawn next.
  g.SetRenderMode();
}

}  // namespace merrow
