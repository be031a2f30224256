/*
 * Draws a row of season tabs with an arrow at either end and turns their keys into a change of
 * season. SeasonOfKey translates a key, OnTouch stores the result in activeSeason_ and then calls
 * UpdateList, where a derived screen can refresh what it shows. The tabs and the banner read
 * activeSeason_ as they are drawn, so they follow without being rebuilt.
 */
#include "screens/events/SeasonTabsForm.h"

#include "R/Com.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "park/state/AppData.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kSeasons = AppData::SEASON_END;
// A key's place in this array is its season; SeasonOfKey depends on that.
constexpr Key::ID kTabKeys[kSeasons] = {Key::ID::_0, Key::ID::_1, Key::ID::_2, Key::ID::_3};
constexpr Key::ID kNextKey = Key::ID::_6, kPreviousKey = Key::ID::_7;

Element Arrow(int sourceX, Key::ID key) {
  return Picture(R::Com::IMG_SCROLLARW).Source(sourceX, 0, 7).Size(7, 11).Button(key).NoFocus();
}

}  // namespace

SeasonTabsForm::SeasonTabsForm() : activeSeason_(apdat_.GetSeason()) {}

// isSet is copied into the tabs' conditions and asked again later, so whatever it captures must
// live as long as the layout. Tabs are 28 wide and 30 apart: the four start at 1, 31, 61 and 91,
// and the last ends at 119, inside the group's 120.
Element SeasonTabsForm::SeasonTabs(const std::function<bool(int season)>& isSet) {
  constexpr int kDimmed = 160;
  List<Element> tabs;
  for (int season = 0; season < kSeasons; ++season) {
    const auto isViewed = [this, season] { return season == activeSeason_; };
    const auto isTicked = [isSet, season] { return isSet(season); };
    tabs.Add(
        Box({Rgb(14, 41, 105), Rgb(24, 84, 178)})
            .Size(28, 20)
            .OffsetX(1 + 30 * season)
            .Touch(kTabKeys[season])
            .TouchMargin(0, 30, 0, 10)
            .NoFocus()
            .Children({
                Box({Rgb(170, 150, 0), Rgb(255, 253, 21)}).Size(28, 20).ShownIf(isViewed),
                Sprite(R::Icon::SEB_ICO16X16_SEASON00).Frame(season).Size(16, 16).Centered().Darken().Alpha([isViewed] {
                  return isViewed() ? kOpaque : kDimmed;
                }),
                Label(u"未設定")
                    .Align(TopCenter)
                    .OffsetY(-2)
                    .Font(8)
                    .White()
                    .Outline(0, 0, 0)
                    .TextAlign(BottomCenter)
                    .HiddenIf(isTicked),
                Picture(R::Icon::IMG_ICO16X16_CHECK).Size(16, 16).Offset(-3, -5).ShownIf(isTicked),
            }));
  }
  tabs.Add(Arrow(0, kPreviousKey).Align(MiddleLeft).OffsetX(-14));
  tabs.Add(Arrow(7, kNextKey).Align(MiddleRight).OffsetX(14));
  // Lying on its side, the screen has the top bar over the right half of the window's top, so the tabs keep left of it.
  constexpr int kLandscapeShift = -26;
  return Group().Size(120, 20).Children({
      Group().Size(120, 20).OffsetX([] { return FormUtil::IsPortrait() ? 0 : kLandscapeShift; }).Children(tabs),
  });
}

Element SeasonTabsForm::SeasonBanner() {
  return Sprite(R::Window::SEB_PARADE_SEASON).Frame(&activeSeason_).Size(112, 22);
}

String SeasonTabsForm::SeasonName() const { return AppData::GetSeasonName(activeSeason_); }

// The arrows wrap round: with four seasons, previous from 0 gives (0 + 4 - 1) % 4 = 3, and adding
// kSeasons keeps the remainder from going negative. A key that belongs to no tab gives back the
// current season, which OnTouch takes as no change.
int SeasonTabsForm::SeasonOfKey(Key::ID key) const {
  if (key == kNextKey) return (activeSeason_ + 1) % kSeasons;
  if (key == kPreviousKey) return (activeSeason_ + kSeasons - 1) % kSeasons;
  const auto tab = std::ranges::find(kTabKeys, key);
  return tab == std::end(kTabKeys) ? activeSeason_ : static_cast<int>(tab - kTabKeys);
}

bool SeasonTabsForm::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == Key::ID::SOFT2 || key == Key::ID::BACK) {
    apdat_.PlaySe(Se::Cancel);
    return true;
  }
  if (const int season = SeasonOfKey(key); season != activeSeason_) {
    activeSeason_ = season;
    apdat_.PlaySe(Se::Click);
    UpdateList();
  }
  return LayoutForm::OnTouch(key);
}

}  // namespace merrow
