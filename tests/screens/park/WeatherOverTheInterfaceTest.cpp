#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "park/state/AppData.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "screens/park/GameForm.h"
#include "support/Overlap.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

using velmo::DrawnBox;

// What one frame drew of the interface beside a piece being placed, and of the weather's flakes, in window pixels.
struct Frame {
  std::vector<RectangleF> interface;
  std::vector<RectangleF> flakes;
};

// The flakes are the fills that follow the season's glow over the top of the view; the interface is the build row's
// button faces and price balloons as they show, and the popularity tag's words.
class Watch {
 public:
  Watch() {
    velmo::drawnBoxObserver = [this](const DrawnBox& drawn) { See(drawn); };
  }
  ~Watch() { velmo::drawnBoxObserver = nullptr; }
  Frame Take() { return std::exchange(frame_, {}); }

 private:
  void See(const DrawnBox& drawn) {
    const bool isGlow = drawn.kind == DrawnBox::Kind::Picture && drawn.name.StartsWith(u"summer_eff2");
    if (isGlow || (afterGlow_ && drawn.kind == DrawnBox::Kind::Fill)) {
      if (!isGlow) frame_.flakes.push_back(drawn.box);
      afterGlow_ = true;
      return;
    }
    afterGlow_ = false;
    const bool isRow = drawn.kind == DrawnBox::Kind::Picture &&
                       (drawn.name.StartsWith(u"build_button") || drawn.name.StartsWith(u"balloon_"));
    if (isRow) {
      if (const std::optional<RectangleF> shown = ShownBox(drawn)) frame_.interface.push_back(*shown);
    }
    if (drawn.kind == DrawnBox::Kind::Text && drawn.name.StartsWith(u"Pop.")) frame_.interface.push_back(drawn.box);
  }

  Frame frame_;
  bool afterGlow_ = false;
};

// Spring's petals fall over the top of the map while a path and a ride are placed there, in both orientations: none
// lands on the build row's buttons, its price or the ride's popularity tag, though they go on falling round them.
TEST(WeatherOverTheInterfaceTest, PetalsFallRoundTheButtonsPricesAndTagsOverTheMap) {
  constexpr int kFrames = 240;
  Player player({.launch = {.language = "en"}});
  player.NewPark();
  GameForm& park = GameForm::GetInstance();
  ASSERT_EQ(park.apdat_.GetSeason(), 0) << "a new park opens in spring";
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    player.Resize(size);
    for (const int chip : {Rows::Chip::kSandstonePath, Rows::Chip::kTeacups}) {
      const std::string where = std::to_string(size.width) + " placing " + std::to_string(chip);
      park.ChangeToBuildState(chip);
      // The cursor high in the view, so that the row, its price and the tag stand where the petals fall.
      Camera& camera = park.GetWorld().GetCamera();
      const float perUnit = 100.0f / static_cast<float>(camera.Scale());
      GameView& view = GameView::GetInstance();
      camera.SetCursor(camera.Position() + PointF(static_cast<float>(view.GetGameWidth()) / 2 * perUnit, 40 * perUnit),
                       false);
      player.Frames(25);
      int petals = 0, rowsDrawn = 0;
      std::vector<std::string> landed;
      {
        Watch watch;
        for (int i = 0; i < kFrames; ++i) {
          player.Frames(1);
          const Frame frame = watch.Take();
          petals += static_cast<int>(frame.flakes.size());
          rowsDrawn += frame.interface.empty() ? 0 : 1;
          for (const RectangleF& flake : frame.flakes) {
            for (const RectangleF& piece : frame.interface) {
              if (!Overlap(flake, piece)) continue;
              landed.push_back("(" + std::to_string(flake.left) + ", " + std::to_string(flake.top) + ") on (" +
                               std::to_string(piece.left) + ", " + std::to_string(piece.top) + ")-(" +
                               std::to_string(piece.right) + ", " + std::to_string(piece.bottom) + ")");
            }
          }
        }
      }
      EXPECT_GT(petals, kFrames) << where << ": the petals fall";
      EXPECT_EQ(rowsDrawn, kFrames) << where << ": the row is drawn in every frame";
      EXPECT_TRUE(landed.empty()) << where << ": " << landed.size() << " petals landed, first " << landed.front();
      player.Key("escape");
      player.Frames(25);
    }
  }
}

}  // namespace
}  // namespace merrow
