#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "R/Uisozai.h"
#include "R/Window.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ConstructionSystem.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "screens/attractions/SubFormEntranceFeeSub.h"
#include "screens/hud/SubFormTalk.h"
#include "screens/park/GameForm.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {
namespace {

RectangleF Joined(const std::optional<RectangleF>& a, const RectangleF& b) {
  return a ? RectangleF{std::min(a->left, b.left), std::min(a->top, b.top), std::max(a->right, b.right),
                        std::max(a->bottom, b.bottom)}
           : b;
}

RectangleF Edges(const Rect& r) {
  return {static_cast<float>(r.X), static_cast<float>(r.Y), static_cast<float>(r.Right()),
          static_cast<float>(r.Bottom())};
}

bool Inside(const RectangleF& outer, const RectangleF& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

float SharedArea(const RectangleF& a, const RectangleF& b) {
  return std::max(0.f, std::min(a.right, b.right) - std::max(a.left, b.left)) *
         std::max(0.f, std::min(a.bottom, b.bottom) - std::max(a.top, b.top));
}

// The guide's words on the first ride come with a look at it. The look went to the cell in its front corner, which
// bears no building of its own, and left the rest of the ride, up to the top of its picture, under the bar along the
// top and past the window's edge, or under the talk.
class FirstRideTalkTest : public testing::TestWithParam<PixelSize> {
 protected:
  FirstRideTalkTest() { player_.NewPark(); }

  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("FIRST_RIDE_SHOTS"))
      player_.Shot(std::string(folder) + "/" + std::to_string(GetParam().width) + "-" + name + ".png");
  }

  // The Teacups, carried over the lawn beside the gate's path.
  void PickTheFirstRide() {
    World::Current().GetCamera().SetCursor(MapChip::ToIsometricViewCenter(89, 57), true);
    GameForm::GetInstance().ChangeToBuildState(Rows::Chip::kTeacups);
    player_.Frames(30);
    player_.Settle();
  }

  // The Teacups, placed there by their Confirm, and built.
  const AttractionComponent& BuildTheFirstRide(bool picked = false) {
    if (!picked) PickTheFirstRide();
    player_.Tap(String(u"Confirm"));
    player_.Frames(30);
    player_.Settle();
    for (int i = 0; i < 3 && GameForm::GetInstance().CurrentState() != GameForm::STATE_MAIN; ++i) {
      player_.Tap(String(u"Back"));
      player_.Frames(30);
    }
    auto& works = World::Current().GetSystem<ConstructionSystem>();
    while (!works.Constructions().IsEmpty()) works.Update(0);
    return Require(World::Current().GetSystem<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kTeacups));
  }

  // All of the ride on the screen, in the park view's units: the squares of its cells and the pictures on them.
  static RectangleF ShownRide(const AttractionComponent& ride) {
    const Map& map = World::Current().GetMap();
    const Camera& camera = World::Current().GetCamera();
    const Rect cells = ride.GetRect();
    std::optional<RectangleF> whole;
    for (int y = cells.Y; y < cells.Bottom(); ++y) {
      for (int x = cells.X; x < cells.Right(); ++x) {
        const PointF middle = MapChip::ToIsometricViewCenter(x, y);
        RectangleF piece{middle.X - MapChip::Step.X, middle.Y - MapChip::Step.Y, middle.X + MapChip::Step.X,
                         middle.Y + MapChip::Step.Y};
        const Entity* chip = map.GetChip(Location(x, y));
        const ChipComponent* shown = chip ? chip->GetComponent<ChipComponent>() : nullptr;
        if (const std::optional<RectangleF> picture = shown ? shown->ShownPictureArea() : std::nullopt)
          piece = Joined(piece, *picture);
        whole = Joined(whole, piece);
      }
    }
    const Point topLeft = camera.ToScreenPosition(PointF(whole->left, whole->top));
    const Point bottomRight = camera.ToScreenPosition(PointF(whole->right, whole->bottom));
    return Edges(Rect(topLeft.X, topLeft.Y, bottomRight.X - topLeft.X, bottomRight.Y - topLeft.Y));
  }

  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"},
                  .size = GetParam(),
                  .gpu = std::getenv("FIRST_RIDE_SHOTS") != nullptr}};
};

// All of the ride stands in sight, clear of the bars and inside the window, and clear of the talk window as it is
// drawn. A standing window leaves room above the talk for it. A lying one leaves only narrow strips round a talk in
// its middle, too small for the ride at any zoom that the view allows, and the talk's window stood over the ride's
// front corner and its way in: there the talk stands lower, and the ride above it.
TEST_P(FirstRideTalkTest, TheLookAtTheFirstRideShowsAllOfItClearOfTheBarsAndTheTalk) {
  const AttractionComponent& ride = BuildTheFirstRide();
  const Camera& camera = World::Current().GetCamera();
  const int scale = camera.Scale();
  AppData::GetInstance().ExecuteScript(Data::Event[Rows::Event::kFirstRide].execScript, {}, 0, String(), -1);
  player_.WaitForForm("SubFormTalkSub");
  player_.Frames(20);
  Shot("talk");

  const RectangleF shown = ShownRide(ride);
  const RectangleF open = Edges(ParkHost::Current().OpenMapArea());
  const std::string at = "the ride at " + std::to_string(shown.left) + "," + std::to_string(shown.top) + " to " +
                         std::to_string(shown.right) + "," + std::to_string(shown.bottom);
  EXPECT_TRUE(Inside(open, shown)) << at << ", outside the open part of the view from " << open.left << "," << open.top << " to " << open.right
      << "," << open.bottom;
  // Each page of the talk, as its window is drawn, in the view's units.
  const float perUnit = ParkHost::Current().ViewScaleRatio() / 100;
  const String window = R::Window::ImgWindowTalk()->GetFullName();
  for (int page = 1; page <= 4; ++page) {
    std::optional<RectangleF> talk;
    drawnBoxObserver = [&](const DrawnBox& box) {
      if (box.kind != DrawnBox::Kind::Picture || box.name != window) return;
      talk = Joined(talk, {box.box.left / perUnit, box.box.top / perUnit, box.box.right / perUnit,
                           box.box.bottom / perUnit});
    };
    player_.Frames(1);
    drawnBoxObserver = nullptr;
    ASSERT_TRUE(talk) << "page " << page << ": the talk's window is not drawn";
    // The window's picture is clear above the bubble and round the speaker's pocket: what it covers of its box,
    // scaled as the window is drawn.
    const float ratio = talk->Width() / SubFormTalk::kWindowWidth;
    const Rect inside = SubFormTalk::CoveredArea({SubFormTalk::kWindowWidth, SubFormTalk::kWindowHeight});
    talk = RectangleF{talk->left + inside.X * ratio, talk->top + inside.Y * ratio,
                      talk->left + inside.Right() * ratio, talk->top + inside.Bottom() * ratio};
    EXPECT_EQ(SharedArea(shown, *talk), 0) << "page " << page << ": " << at << " lies under the talk from "
                                           << talk->left << "," << talk->top << " to " << talk->right << ","
                                           << talk->bottom;
    const Size view = ParkHost::Current().ParkViewSize();
    EXPECT_TRUE(Inside(Edges(Rect(0, 0, view.Width, view.Height)), *talk))
        << "page " << page << ": the talk's window runs off the screen";
    if (page == 4) break;
    player_.Key("enter");  // Shows the page whole,
    player_.Frames(8);
    player_.Key("enter");  // and turns to the next.
    player_.WaitForForm("SubFormTalkSub");
    player_.Frames(20);
  }

  // Once the guide has had her say, the view comes back to where and how close the look alone would have left it.
  player_.Settle();
  player_.Frames(30);
  EXPECT_EQ(camera.Scale(), scale);
  const PointF place = AppData::GetInstance().FlagFacilities_[GameFlag::FirstAttractionCompleted];
  const Size view = ParkHost::Current().ParkViewSize();
  // Within a pixel, as the view's units fall at that zoom.
  const Point middle = camera.ToScreenPosition(place);
  EXPECT_NEAR(middle.X, view.Width / 2, 1);
  EXPECT_NEAR(middle.Y, view.Height / 2, 1);
}

// The quarter past the hour raises the entrance fee to a record while the ride is carried, and the ticket that says so
// shows, under the bar along the top, as soon as the ride is confirmed. The view left the ride's site just clear of the
// bar, under the ticket.
TEST_P(FirstRideTalkTest, ARideConfirmedAsTheTicketOfANewEntranceFeeIsToShowStandsBelowIt) {
  PickTheFirstRide();
  ParkHost::Current().ShowEntranceFeeRise(0, 100);
  const AttractionComponent& ride = BuildTheFirstRide(/*picked=*/true);
  const Ref<SubFormEntranceFeeSub> ticket = UIFormManager::SearchFrontForm<SubFormEntranceFeeSub>();
  ASSERT_TRUE(ticket) << "the ticket has had its two seconds already";
  const String picture = R::Uisozai::ImgTicketBg()->GetFullName();
  std::optional<RectangleF> drawn;
  drawnBoxObserver = [&](const DrawnBox& box) {
    if (box.kind == DrawnBox::Kind::Picture && box.name == picture) drawn = box.box;
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  player_.Frames(1);
  ASSERT_TRUE(drawn) << "the ticket is not drawn";
  Shot("ticket");

  const float perUnit = ParkHost::Current().ViewScaleRatio() / 100;
  const RectangleF shown = ShownRide(ride);
  const RectangleF site{shown.left * perUnit, shown.top * perUnit, shown.right * perUnit, shown.bottom * perUnit};
  EXPECT_EQ(SharedArea(site, *drawn), 0) << "the site at " << site.left << "," << site.top << " to " << site.right
                                         << "," << site.bottom << " lies under the ticket at " << drawn->left << ","
                                         << drawn->top << " to " << drawn->right << "," << drawn->bottom;
  EXPECT_TRUE(Inside(Edges(ParkHost::Current().OpenMapArea()), shown)) << "the site is cut by the bars or the menu";
}

INSTANTIATE_TEST_SUITE_P(Sizes, FirstRideTalkTest, testing::Values(PixelSize{1280, 800}, PixelSize{720, 1280}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace merrow
