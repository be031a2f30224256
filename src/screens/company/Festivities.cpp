/*
 * Supplies the shared pieces of the company's ceremony and ranking screens: layout elements,
 * helpers for crowns and figures, and a crowd of mascots. Elements such as the stars keep reading
 * the state they were given, so that state must outlive them. MascotCrowd chooses its mascots in
 * Gather and only paints them in Draw, which shows nothing until Gather has run.
 */
#include "screens/company/Festivities.h"

#include "R/Chara.h"
#include "R/Com.h"
#include "R/Icon.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "framework/data/Config.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/MascotData.h"
#include "park/util/Format.h"
#include "park/util/Random.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/GamePad.h"
#include "ui/widgets/SebImage.h"

namespace merrow {

using namespace layout;

Element StageCurtain() { return Picture(R::Window::IMG_CURTAIN00).FullScreen(); }

Element RankUpConfetti() {
  return Emitter({.life = 80,
                  .interval = 8,
                  .limit = 30,
                  .scatter = EmitterOptions::Scatter::Width,
                  .sheetStep = 1,
                  .motion = Drift(/*rises=*/false, 20, 4, 2)})
      .Offset(1, 0)
      .Size(206, 94)
      .Children({
          Sprite(R::Com::SEB_PAPER_STORM).Image(R::Com::IMG_PAPER_STORM).Offset(-15, -88).Size(7, 6),
      });
}

List<Element> RankStars(const int* rank, std::initializer_list<int> lefts) {
  constexpr int kLit = 0, kUnlit = 1;
  List<Element> stars;
  for (const int left : lefts) {
    // Count is read before the star is added, so it is that star's own index: a rank of 3 lights
    // stars 0, 1 and 2. The rank is held by pointer and read each time the frame is asked for, so
    // a change shows at once.
    const auto frame = [rank, star = stars.Count()] { return star < *rank ? kLit : kUnlit; };
    stars.Add(
        Sprite(R::Icon::SEB_ICO32X32_A).Image(R::Icon::IMG_ICO32X32_STAR_A).Frame(frame).OffsetX(left).Size(32, 32));
  }
  return stars;
}

Element NewRecordMark(Bound<bool> shown, int blinkPeriod) {
  return Sprite(R::Com::SEB_NEW_RECORD).Size(36, 14).ShownIf(std::move(shown)).Blink(blinkPeriod);
}

// Places count from 1: place 1 gives the first picture and place 3 the one two further on. Later
// places are held to the third picture.
int CrownImage(int place) { return R::Uisozai::IMG_RANKING_LIST_BG01 + std::min(place, kCrownedPlaces) - 1; }

// A debug configuration alone is not enough: PTW or a hidden pad also turns the figures off.
bool AreDebugFiguresShown() { return Config::DEBUG && !Config::PTW && !GamePad::GetInstance().IsHide(); }

// A table's unit for money in ten thousands reads "<0>万円" in Japanese and ends in "0,000" elsewhere.
String InUnit(const String& unit, int value) {
  // Such a unit already stands for the last four digits, so the value is formatted together with
  // it. Other units get the plain figure with separators.
  const bool tenThousandsYen = unit.Contains(u"0,000") || unit.Contains(u"万円");
  return tenThousandsYen ? TenThousandsYEN(value, unit) : LT(unit, Comma(value));
}

// Every mascot in stock that passes the filter draws a lot from kLots, and sorting by lot shuffles
// them. Filling the spots from the front then makes a random choice.
void MascotCrowd::Gather(List<Spot> spots, bool mainOnly) {
  constexpr int kLots = 100;
  List<std::pair<int, const CharaData*>> drawn;
  for (const MascotData& mascot : Data::Mascot) {
    if (mascot.Stock > 0 && (mascot.IsMain() || !mainOnly))
      drawn.Add({math::Random::Rand(kLots), mascot.GetCharaData()});
  }
  drawn.SortBy([](const auto& entry) { return entry.first; });

  spots_ = std::move(spots);
  mascotCharas_.Clear();
  for (const auto& [lot, chara] : drawn) {
    // A mascot without character data is passed over and uses up no spot. Stopping at the number
    // of spots is what lets Draw index spots_ by mascot.
    if (chara && mascotCharas_.Count() < spots_.Count()) mascotCharas_.Add(chara);
  }
}

// One frame number serves the whole crowd, which keeps the mascots in step. Spots are relative to
// the position passed in.
void MascotCrowd::Draw(const OnDrawData& at, int frame) const {
  at.g.SetRenderMode();
  for (int i = 0; i < mascotCharas_.Count(); ++i) {
    const Spot& spot = spots_[i];
    SebImage::Draw(*AppData::resChara_(), at.g, at.x + spot.x, at.y + spot.y, R::Chara::SEB_SUBFORM_MASCOT_HAPPY_RIGHT,
                   frame,
                   {.imgId = mascotCharas_[i]->imgId,
                    .flipMode = spot.mirrored ? Graphics::FLIP_HORIZONTAL : Graphics::FLIP_NONE});
  }
}

}  // namespace merrow
