#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Rows.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// Once the first path is down, the guide looks at the lawn where the first ride is to come up and says that it comes
// up "on this lawn, from the marker in the middle up to the path". The look left the talk room above it, so the
// blurred picture behind the talk framed the map lower down, over the car park and a shop; once the talks had closed,
// the view glided back to centre the lawn, a framing that the player had not seen, and "this lawn" could not be
// followed. A look at open ground ends where it would alone: the picture behind the talk is the view that it closes
// onto, and nothing moves after.
class RideLawnTalkTest : public testing::TestWithParam<PixelSize> {
 protected:
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("RIDE_LAWN_SHOTS"))
      player_.Shot(std::string(folder) + "/" + std::to_string(GetParam().width) + "-" + name + ".png");
  }

  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"},
                  .size = GetParam(),
                  .gpu = std::getenv("RIDE_LAWN_SHOTS") != nullptr}};
};

TEST_P(RideLawnTalkTest, TheViewBehindTheTalkAboutTheRidesLawnIsTheOneThatItClosesOnto) {
  player_.NewPark(Player::Story::Told);
  player_.Settle();
  const Camera& camera = World::Current().GetCamera();
  AppData::GetInstance().ExecuteScript(Data::Event[Rows::Event::kFirstPath].execScript, {}, 0, String(), -1);
  // "Lovely!", and a click on it: the look at the lawn goes on, and the talk about the lawn comes after it.
  player_.WaitForForm("SubFormTalkSub");
  constexpr int kMostClicks = 5;
  for (int click = 0; click < kMostClicks && player_.TopFormName().find("SubFormTalkSub") != std::string::npos; ++click) {
    player_.Frames(20);
    player_.Tap(static_cast<float>(GetParam().width) / 2, static_cast<float>(GetParam().height) / 2);
  }
  ASSERT_EQ(player_.TopFormName().find("SubFormTalkSub"), std::string::npos) << "the first talk stays";
  player_.WaitUntil("the talk about the lawn, after the look", [&] {
    return !camera.IsMoving() && player_.TopFormName().find("SubFormTalkSub") != std::string::npos;
  });
  player_.Frames(20);
  Shot("talk");
  const PointF behind = camera.Position();
  const int behindScale = camera.Scale();

  player_.Settle();
  player_.Frames(60);
  Shot("after");
  const PointF after = camera.Position();
  EXPECT_EQ(camera.Scale(), behindScale);
  // Within a unit, as the view's units fall.
  EXPECT_NEAR(after.X, behind.X, 1) << "the view moved across after the talk";
  EXPECT_NEAR(after.Y, behind.Y, 1) << "the view moved up or down after the talk";
}

INSTANTIATE_TEST_SUITE_P(Sizes, RideLawnTalkTest, testing::Values(PixelSize{1280, 800}, PixelSize{720, 1280}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace merrow
