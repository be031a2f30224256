/*
 * Builds a scrolling strip of venue cells for one season event. UpdateInfo looks the event up,
 * works out what the player may know of its venues, and restarts the list; the layout's callbacks
 * then read those rows by index. Name lengths are measured once, while the rows are built, and
 * choose between two ready-made texts. Measuring and drawing run under the same pushed font
 * setting, so the choice agrees with what appears. Without the key focus, two touch areas at the
 * ends scroll the strip.
 */
#include "screens/events/Parts_EventVenuesSub.h"

#include "R/Window.h"
#include "framework/base/ScopeGuard.h"
#include "framework/text/Font.h"
#include "park/systems/FacilitySystem.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/SeasonEventData.h"
#include "park/world/World.h"
#include "screens/events/EventElements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr Key::ID kLeftEdgeKey = Key::ID::_7, kRightEdgeKey = Key::ID::_6;

// These languages are drawn scaled down, so they ask for more.
int FontSize(int size) { return TH() || DE() || FR() ? size + 3 : size; }

// A venue's name fills a strip at the foot of its cell, on one line, shrunk to fit if need be. A name that one line
// could hold only at more than kNameShrinkAllowed sizes smaller takes two lines, on a taller strip, rather than
// shrinking to a blur.
constexpr int kNameWidth = 44, kNameFontSize = 8, kNameShrinkAllowed = 2;
// At a font size of 8 these come to 9 and 17 pixels, so with kNameMargin the dark strip stands 11
// or 19 high.
constexpr int kOneLineHeight = kNameFontSize + 1, kNameLineSpace = 1,
              kTwoLinesHeight = 2 * kNameFontSize + kNameLineSpace;
constexpr int kNameMargin = 2;
// The dark strip under the name stops a pixel short of the name's width, inside the card's single right outline.
constexpr int kStripWidth = kNameWidth - 1;

// Measures at the smallest size that shrinking may reach: 8 - 2 = 6, or 11 - 2 = 9 where FontSize
// adds 3. A name wider than 44 even then needs two lines. The guard pops the font setting on the
// way out, after the width has been taken.
bool IsLongName(const String& name) {
  Font::PushLocalizeSetting(true);
  const ScopeGuard restore([] { Font::PopLocalizeSetting(); });
  Font font;
  font.SetSize(FontSize(kNameFontSize) - kNameShrinkAllowed);
  return font.StringWidth(name) > kNameWidth;
}

Element Edge(Key::ID key) { return Group().Size(24, 24).Touch(key).TouchOn(Key::STATE::KEYPRESS).NoFocus(); }

}  // namespace

Layout Parts_EventVenuesSub::Declare() {
  const ListOptions strip = ListOf(&venues_)
                                .Horizontal()
                                .Cell(50, 50)
                                .Visible(4, 1)
                                .Bar(1, ScrollList::kOrangeBar)
                                .OneTouch()
                                .StartTouchId(BASE_ID)
                                .Leave({})
                                .Loop(ScrollList::LoopKindByButtonId::NOT_SCROLL)
                                .FocusIf(&keyFocusEnable_)
                                .Configure([](ScrollList& list) {
                                  list.isAutoSelectKeyFocus_ = false;
                                  list.IsEnableInputBySelectButton = false;
                                });
  return Layout().Panel().Children({
      Group()
          .Size(200, 80)
          .ShownIf(&allVisible_)
          .Children({
              Rows(strip).Align(TopCenter).OffsetY(13).Children({Cell()}),
              Box({Rgb(255, 234, 155), Rgb(254, 219, 82)})
                  .Size(70, 12)
                  .Align(TopCenter)
                  .OffsetY(2)
                  .Children({
                      Text(u"開催場所").Size(70, 12).Font(FontSize(9)).Color(kInkBlue).TextAlign(Center),
                  }),
              Edge(kLeftEdgeKey).Align(MiddleLeft).OffsetX(-12).HiddenIf(&keyFocusEnable_),
              Edge(kRightEdgeKey).Align(MiddleRight).OffsetX(12).HiddenIf(&keyFocusEnable_),
          }),
  });
}

// The callbacks take a row and read venues_ when they are asked, so refilling the list needs no
// new layout. A half-transparent picture marks a venue that is known but not built; one that
// exists counts as known too.
Element Parts_EventVenuesSub::Cell() {
  constexpr int kNotBuilt = 128;
  const auto isKnown = [this](int row) { return venues_[row].isKnown; };
  const auto thumbnail = [this] {
    return Picture(Pack::THUMBNAIL, [this](int row) { return venues_[row].thumbnailImgId; })
        .Source(0, 0, 78, 58)
        .Size(67, 49)
        .Centered();
  };
  return NineSlice(R::Window::IMG_NINE_SLICE_26)
      .Size(46, 46)
      .Centered()
      .Children({
          // A venue not yet discovered keeps its picture to itself.
          Clip().Size(42, 42).Centered().Children({
              thumbnail()
                  .Blend()
                  .Alpha([this](int row) { return venues_[row].exists ? kOpaque : kNotBuilt; })
                  .ShownIf(isKnown),
          }),
          Name(),
      });
}

Element Parts_EventVenuesSub::Name() {
  const auto isLong = [this](int row) { return venues_[row].isLongName; };
  const auto text = [this] {
    return Text([this](int row) { return venues_[row].name; })
        .Width(kNameWidth)
        .Centered()
        .Font(FontSize(kNameFontSize))
        .White()
        .TextAlign(Center);
  };
  // The strip's height and the choice of text ask the same isLong, so they change together.
  return Box({kBlack})
      .Alpha(150)
      .Width(kStripWidth)
      .Height([isLong](int row) { return (isLong(row) ? kTwoLinesHeight : kOneLineHeight) + kNameMargin; })
      .Align(BottomCenter)
      .OffsetY(-1)
      .Children({
          text().Height(kOneLineHeight).HiddenIf(isLong),
          text().Height(kTwoLinesHeight).LineSpace(kNameLineSpace).ShownIf(isLong),
      });
}

// Rebuilds the rows from nothing, so it can be called again for another event. For an unknown id
// the list stays empty and allVisible_ hides the whole group.
void Parts_EventVenuesSub::UpdateInfo(int eventId, bool keyFocusEnabled) {
  keyFocusEnable_ = keyFocusEnabled;
  const SeasonEventData* event = Data::SeasonEvent.Find(eventId);
  allVisible_ = event != nullptr;
  venues_.Clear();
  if (event) {
    const auto built = World::Current().GetSystem<FacilitySystem>().EnumerateFacilities();
    for (const int id : event->GetVenueIds(/*includeNotBuilt=*/true)) {
      const FacilityData& facility = Data::Facility[id];
      const bool isGate = id == FacilityData::ID_ENTRANCE_EXPANSION;
      // The gate counts as existing without a search. Other venues match on chipDataId rather than
      // on their own id, so a built facility that shares the chipDataId counts as well.
      const bool exists = isGate || built.Any([&](const auto& one) { return one.chipDataId == facility.chipDataId; });
      const bool isKnown = exists || facility.isFound();
      const String plainName = isKnown ? (isGate ? u"出入口" : facility.Name()) : u"？？？";
      // Red marks a venue that is known but not built. The colour tags go into the drawn name
      // alone; IsLongName gets plainName, so the tags cannot affect the measured width.
      const String name = exists || !isKnown ? plainName : Concat(u"<co=ff0000>", plainName, u"</co>");
      venues_.Add({name, facility.thumbnailImgId, exists, isKnown, IsLongName(plainName)});
    }
  }
  InitScrollList();
}

bool Parts_EventVenuesSub::IsExistFacilities() const {
  return venues_.Any([](const Venue& venue) { return venue.exists; });
}

// Drawing needs the setting that IsLongName measured with; the guard takes it off again once the
// base has drawn.
void Parts_EventVenuesSub::Draw(Graphics& g) {
  Font::PushLocalizeSetting(true);
  const ScopeGuard restore([] { Font::PopLocalizeSetting(); });
  LayoutForm::Draw(g);
}

bool Parts_EventVenuesSub::OnTouch(Key::ID key) {
  // Scrolls by one step and stops at either end. FindList can give null, hence the test. The key
  // still goes on to the base class.
  if (ScrollList* strip = FindList(); strip && !keyFocusEnable_) {
    if (key == kRightEdgeKey && !strip->IsScrollEnd()) strip->AddScroll(1);
    if (key == kLeftEdgeKey && !strip->IsScrollStart()) strip->AddScroll(-1);
  }
  return LayoutForm::OnTouch(key);
}

}  // namespace merrow
