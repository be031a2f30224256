/*
 * Shows the powers that a research's subjects give, with their stars, and a strip of bonus icons.
 * Show is the one place that fills the lists: Start leads to it only before anything has been
 * shown, and UpdateInfo only afterwards. The layout is bound to those lists and to isEmpty_, which
 * swaps the row of powers for a line of text. A touch on the panel or on a slot sends the same
 * key, and OnTouch then opens the power list.
 */
#include "screens/attractions/Parts_SpecialsSub.h"

#include "R/Icon.h"
#include "R/Window.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "park/rules/FacilityBonus.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/util/SoundDefine.h"
#include "screens/research/ResearchScreens.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr Key::ID kOpenKey = Key::ID::USER1;

int EmptyTextFont() { return TH() ? 18 : DE() || FR() ? 15 : 10; }

ListOptions Strip(ListOptions list) {
  return list.Horizontal().Visible(5, 1).Bar(4, ScrollList::kOrangeBar).NoSelectEffect().NoFocus();
}

}  // namespace

Layout Parts_SpecialsSub::Declare() {
  const FocusRules turnsPages{
      .IsEnableMoveToOtherFocus = kUpAndDown, .IsForcedNextPageOnTouchRight = true, .IsForceNextPageOnTouchLeft = true};
  // Five slots are visible, so the list takes input only from the sixth power on. It is a function
  // because the count changes with each Show.
  const auto scrolls = [this] { return stars_.Count() > 5; };
  return Layout().Panel().Children({
      Box({kWhite})
          .Id(kFocusUid)
          .Size(219, 49)
          .OffsetY(1)
          .Touch(kOpenKey)
          .Focus(turnsPages)
          .Children({
              Line(Rgb(255, 86, 187)).Size(218, 0),
              Rows(Strip(ListOf(&stars_)).Cell(41, 37).InputIf(scrolls))
                  .Centered()
                  .Offset(1, 3)
                  .HiddenIf(&isEmpty_)
                  .Children({PowerSlot()}),
              Box({Rgb(209, 209, 209), kWhite})
                  .Size(200, 26)
                  .Centered()
                  .Alpha(192)
                  .ShownIf(&isEmpty_)
                  .Children({
                      Text(&specialText_).Size(180, 30).Centered().Font(EmptyTextFont()).LineSpace(3).TextAlign(Center),
                  }),
              Line(Rgb(252, 194, 210)).Size(218, 0).OffsetY(1),
              Group().Size(47, 12).Offset(7, -6).Children({
                  Picture(R::Window::IMG_SPECIAL).Size(60, 20).Offset(-7, -4),
                  Label(u"SPECIAL").Align(TopCenter).OffsetY(1).Font(10).White().TextAlign(TopCenter),
              }),
              Rows(Strip(ListOf(&bonusFrames_)).Cell(20, 16).InputIf(false))
                  .Offset(57, -9)
                  .Children({
                      Sprite(R::Icon::SEB_ICO14X14_MASTER).Size(14, 14).Centered().Frame(&bonusFrames_),
                  }),
          }),
  });
}

// The star count also serves as the slot's switch: above 0 the slot shows the power, and at 0 only
// the plain background.
Element Parts_SpecialsSub::PowerSlot() {
  // The list covers the panel, so each slot offers its key again.
  return Group().Size(41, 37).Touch(kOpenKey).NoFocus().Children({
      Clip().Size(40, 40).OffsetY(-1).ShownIf(&stars_).Children({
          Picture(R::Window::IMG_SPECIAL_BG_GET).Size(37, 37).Offset(2, 1),
          Text(&powerNames_).Size(35, 9).Align(BottomCenter).OffsetY(-3).Font(7).TextAlign(Center),
          // Raised clear of the name; the stars are drawn over its top.
          Sprite(R::Icon::SEB_ICO24X24_SPEC).Size(24, 24).Centered().OffsetY(-3).Frame(&powerFrames_),
          Custom([this](const OnDrawData& at) { OnDrawStars(at); }).Size(12, 12).Align(TopCenter).OffsetY(1),
      }),
      Picture(R::Window::IMG_SPECIAL_BG).Size(37, 37).OffsetX(2).HiddenIf(&stars_),
  });
}

void Parts_SpecialsSub::OnDrawStars(const OnDrawData& at) const {
  const int stars = std::min(stars_[at.id], MAX_SPECIAL_STARS);
  // Keeps the row centred on the drawing point. STAR_INTERVAL / 2 is 5 in whole numbers, so three
  // stars are drawn at -10, 1 and 12 from it, two at -5 and 6, and one at 0. A count above three
  // is drawn as three.
  const int left = at.x - (stars - 1) * (STAR_INTERVAL / 2);
  for (int i = 0; i < stars; ++i) at.g.DrawImage(R::Icon::ImgIco12x12RankingStar(), left + i * STAR_INTERVAL, at.y);
}

void Parts_SpecialsSub::Start(int researchId) {
  // Show sets started_ itself, so a Start that follows a direct Show does nothing either.
  if (!started_) Show(Data::Research.Find(researchId));
}

void Parts_SpecialsSub::UpdateInfo(int researchId) {
  // An id of 0 or more replaces the research, and one that is not found gives the empty panel.
  // Before the first Show the call is ignored.
  if (started_) Show(researchId >= 0 ? Data::Research.Find(researchId) : researchData_);
}

void Parts_SpecialsSub::Show(const ResearchData* research) {
  started_ = true;
  researchData_ = research;
  // Emptied first because Show runs again on the same panel, and the new entries would otherwise
  // follow the old ones.
  stars_.Clear();
  powerNames_.Clear();
  powerFrames_.Clear();
  bonusFrames_.Clear();
  if (research) {
    // Each subject adds one entry to all three lists, even without a power, because a slot reads
    // them at one shared index. Skipping a subject in one list would put names and icons on the
    // wrong slots.
    for (const int subjectId : research->subjectIds) {
      const SubjectData* subject = Data::Subject.Find(subjectId);
      const PowerData* power = subject ? subject->GetPowerData() : nullptr;
      // Without a power the stars stay 0, so the name below is asked for only when there is a
      // power to ask.
      const int stars = power ? research->GetSpecial(power->type) : 0;
      stars_.Add(stars);
      // A power not gained yet keeps its name to itself.
      powerNames_.Add(stars > 0 ? power->GetPowerName() : u" ");
      powerFrames_.Add(power ? power->iconFrame : 0);
    }
    // This list has its own length and does not line up with the slots.
    if (const FacilityData* facility = research->GetFacilityData()) bonusFrames_ = FacilityBonus::GetIds(*facility);
  }
  // True when no power has a star yet, and also without a research, when the list has no entries
  // at all.
  isEmpty_ = !stars_.Any([](int stars) { return stars > 0; });
  specialText_ = isEmpty_ ? DialogData::Get(DialogData::SpecialEmpty) : u"";
  // Comes last, when the lists and the text are complete.
  UpdatePage();
}

void Parts_SpecialsSub::Draw(Graphics& g) {
  Font::PushLocalizeSetting(true);
  // The setting belongs to Font and not to this panel, so each push needs its pop; the guard does
  // it however the drawing ends.
  ScopeGuard pop([] { Font::PopLocalizeSetting(); });
  LayoutForm::Draw(g);
}

bool Parts_SpecialsSub::OnTouch(Key::ID key) {
  // Without a research the key opens nothing. In both cases it still goes on to the base class.
  if (key == kOpenKey && researchData_) {
    apdat_.PlaySe(SoundDefine::ClickAndOpen);
    formMan_.Push(ResearchScreen::PowerList(researchData_->facilityId));
  }
  return LayoutForm::OnTouch(key);
}

}  // namespace merrow
