/*
 * Builds the small layout elements that the feed's screens share. None of them sets its own place,
 * so the caller chains offset, alignment and children onto the result. Values that can differ by
 * row come in as bindings or functions and are handed on to the element.
 */
#include "screens/feed/FeedElements.h"

#include "R/Chara.h"
#include "R/Com.h"
#include "R/Effect.h"
#include "R/Gauge.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Sns.h"
#include "ui/forms/FormUtil.h"

namespace merrow::feed {

using namespace layout;

int WindowOffsetY() { return FormUtil::WindowOffsetY(kScreenWindowHeight); }

Element NewBadge(Bound<bool> isNew) {
  return Sprite(R::Com::SEB_NEW).Size(19, 7).ShownIf(std::move(isNew)).KeepsFocusFrameOff();
}

Element FaceCircle() { return Picture(R::Sns::IMG_CIRCLE).Size(38, 38); }

Element Figure(Bound<int> imgId) {
  return Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT).Size(36, 45).Image(std::move(imgId));
}

Element YearNumber(std::function<int(int row)> year) {
  // The lambda keeps its own copy of `year`, since it is called after this function has returned.
  // Year 3 reads "3k".
  return Number(R::Num::SEB_NUM_8X10_YEAR, [year](int row) { return Concat(year(row), "k"); }).TextAlign(TopRight);
}

Element SeasonIcon(Bound<int> season) {
  return Sprite(R::Icon::SEB_ICO16X16_SEASON00).Size(16, 16).Frame(std::move(season));
}

Element InParkTag(int textHeight) {
  return Box({Rgb(233, 35, 23)})
      .Size(34, 10)
      .Children({
          Text(u"来園中").Size(32, textHeight).Centered().Font(9).White().TextAlign(Center).Blink(30),
      });
}

Element ExperienceGauge(Bound<float> value, Bound<float> gained) {
  return GaugeBar(R::Gauge::IMG_GAUGE_EXPERIENCE, std::move(value), {.kinds = 2, .difference = std::move(gained)});
}

Element Sparkle(int start, std::initializer_list<int> frames) {
  constexpr int kSpan = 4;
  List<KeyFrame> keys;
  // Count() is read before Add() grows the list, so the keys follow each other without gaps: a
  // start of 30 with frames 0, 1, 3, 4 gives keys at 30, 34, 38 and 42.
  for (const int frame : frames) keys.Add(KeyFrame(start + keys.Count() * kSpan, kSpan).Frame(frame));
  return Sprite(R::Effect::SEB_SNS_EFFECT).Size(60, 60).OnlyInKeys().Keys(keys);
}

Element Cheerer(SebId sheet, int stillFrame, int cheersAt) {
  return Sprite(sheet).Size(30, 28).StepEvery().Keys({KeyFrame(0, cheersAt).Frame(stillFrame)});
}

}  // namespace merrow::feed
