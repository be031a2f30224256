#include <algorithm>
#include <vector>

#include "R/Game.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/MeshManager.h"
#include "park/components/BalloonComponent.h"
#include "park/components/FloatingTexts.h"
#include "park/components/SpriteComponent.h"
#include "park/systems/ConstructionSystem.h"
#include "park/tables/BalloonData.h"
#include "park/world/Camera.h"
#include "park/world/ConstructionBase.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

// Where a picture or a text was drawn among the map's: a higher layer covers the lower ones whatever their depths, and
// within a layer a larger depth lies in front.
struct Placed {
  int layer = 0;
  float depth = 0;
  bool operator>(const Placed& other) const {
    return layer > other.layer || (layer == other.layer && depth > other.depth);
  }
};

// The board of a ride being built reads over what a guest says, wherever the guest stands: a guest in front of the
// site talked over the board, hiding the words of the time left ("Rea... Spring, Y1").
class SignsOverTheMapTest : public ParkFixture {};

TEST_F(SignsOverTheMapTest, AWorksBoardLiesOverTheBalloonOfAGuestInFrontOfIt) {
  GetMap().BuildMultipart(Data::Chip[Rows::Chip::kTeacups], kRideCell, Direction::Right, nullptr, false);
  ASSERT_FALSE(Works().Constructions().IsEmpty());
  const ConstructionBase& works = *Works().Constructions().Last();
  Location front = Location::Null;
  for (const Location& cell : works.Locations()) {
    if (front.IsEmpty() || cell.Xi + cell.Yi > front.Xi + front.Yi) front = cell;
  }
  Camera& camera = GetWorld().GetCamera();
  const PointF site = MapChip::ToIsometricViewCenter(front);
  camera.SetCameraPosition(site.X - static_cast<float>(camera.GetGameWidth()) / 2,
                           site.Y - static_cast<float>(camera.GetGameHeight()) / 2);

  // Two cells in front of the site.
  const Ref<Entity> guest = NewVisitor(MapChip::ToIsometricViewCenter(front + Location(2, 2)));
  guest->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
  auto& balloon = guest->Require<BalloonComponent>();
  balloon.Show(&Data::Balloon[Rows::Balloon::kWalkOnGround_2], BalloonComponent::kEndless, 0);

  const Ref<Graphics> g = New<Graphics>();
  std::vector<Placed>* drawing = nullptr;
  std::vector<Placed> board, said;
  const String boardPicture = R::Game::ImgOpenScheduleFrame()->GetFullName();
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    const bool counts = drawing == &said || drawn.kind == DrawnBox::Kind::Text || drawn.name == boardPicture;
    if (drawing && counts && drawn.kind != DrawnBox::Kind::Frame)
      drawing->push_back({g->GetMeshManager().GetDepthLayer(), g->GetDepth()});
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  FloatingTexts::BeginDrawing();
  drawing = &board;
  Works().OnDynamicRender(*g);
  drawing = &said;
  balloon.OnDynamicRender(*g);
  drawing = nullptr;

  ASSERT_FALSE(board.empty()) << "no board was drawn";
  ASSERT_FALSE(said.empty()) << "the guest said nothing";
  for (const Placed& onBoard : board) {
    for (const Placed& inBalloon : said) {
      EXPECT_TRUE(onBoard > inBalloon) << "the board in layer " << onBoard.layer << " at depth " << onBoard.depth
                                       << " lies under the balloon in layer " << inBalloon.layer << " at depth "
                                       << inBalloon.depth;
    }
  }
}

}  // namespace
}  // namespace merrow
