#include <gtest/gtest.h>

#include <string>

#include "park/components/AttractionComponent.h"
#include "park/state/ParkHost.h"
#include "park/systems/AttractionSystem.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// The Teacups are wider than a portrait view at the zoom that a park starts with.
class RidesShownWholeTest : public testing::TestWithParam<PixelSize> {
 protected:
  RidesShownWholeTest() { player_.NewPark(); }

  static const FacilityData& Teacups() {
    return Require(Data::Facility.FindFirst([](const FacilityData& row) { return row.Name() == u"Teacups"; }));
  }

  // Whether the middle of each corner cell of a block lies in what the park leaves open to the map.
  static void ExpectShownWhole(const Rect& cells, const std::string& what) {
    const Camera& camera = World::Current().GetCamera();
    const Rect open = ParkHost::Current().OpenMapArea();
    for (const Location& corner : {Location(cells.X, cells.Y), Location(cells.Right() - 1, cells.Y),
                                   Location(cells.X, cells.Bottom() - 1), Location(cells.Right() - 1, cells.Bottom() - 1)}) {
      const Point shown = camera.ToScreenPosition(corner);
      EXPECT_TRUE(open.Contains(shown.X, shown.Y))
          << what << ": the cell " << corner.Xi << "," << corner.Yi << " is drawn at " << shown.X << "," << shown.Y
          << ", outside " << open.X << "," << open.Y << " to " << open.Right() << "," << open.Bottom() << " at "
          << camera.Scale() << "%";
    }
  }

  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"}, .size = GetParam()}};
};

std::string SizeName(const testing::TestParamInfo<PixelSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The look that the park gives a ride, as its information screen's button and the scripts ask for it.
TEST_P(RidesShownWholeTest, TheLookAtARideShowsAllOfIt) {
  GrowSamplePark();
  const int startScale = World::Current().GetCamera().Scale();
  player_.LookAt(u"Teacups");
  const AttractionComponent& ride =
      Require(World::Current().GetSystem<AttractionSystem>().TryFindByAttractionDataId(Teacups().attractionId));
  ExpectShownWhole(ride.GetRect(), "the look");
  EXPECT_LE(World::Current().GetCamera().Scale(), startScale) << "a look never zooms in";
}

INSTANTIATE_TEST_SUITE_P(Sizes, RidesShownWholeTest,
                         testing::Values(PixelSize{720, 1280}, PixelSize{480, 800}, PixelSize{640, 960},
                                         PixelSize{1280, 800}),
                         SizeName);

}  // namespace
}  // namespace merrow
