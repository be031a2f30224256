#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/graphics/Seb.h"
#include "park/components/ChipComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/state/Res.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "screens/park/GameForm.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// Where a chip's own cut of its sheet covers the map, read from the sheet as the chip stands now.
std::optional<RectangleF> CutOnMap(const Entity& building) {
  const auto& sprite = building.Require<SpriteComponent>();
  const Ref<velmo::Seb>& sheet = R::PackageSheet(R::Res::GetSheetResourceId(sprite.ResId()), sprite.SebId());
  if (!sheet) return std::nullopt;
  const velmo::Sprite cut = sheet->GetSpriteLocal(sprite.Frame() % std::max(sheet->GetMaxFrame(), 1),
                                                  std::min(sprite.Layer(), sheet->GetLayersNum() - 1));
  if (cut.Kind() == velmo::Sprite::TEXID_NONE) return std::nullopt;
  const float left = building.Position().X + static_cast<float>(cut.X());
  const float top = building.Position().Y + MapChip::Step.Y - building.Position().H + static_cast<float>(cut.Y());
  return RectangleF{left, top, left + static_cast<float>(cut.W()), top + static_cast<float>(cut.H())};
}

bool Same(const std::optional<RectangleF>& a, const std::optional<RectangleF>& b) {
  if (!a || !b) return !a && !b;
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

// A building's picture keeps the cut that it showed from one drawing to the next: it follows the sheet, the frame and
// the layer that it shows, and where it stands, at once, also back to a cut that it showed before.
TEST(PictureAreaTest, FollowsTheCutAndThePlaceThatABuildingShows) {
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "en"}, .size = {1280, 800}}};
  player.NewPark();
  player.Settle();
  World& world = GameForm::GetInstance().GetWorld();

  // A building of the park (not the entrance, whose roof joins its picture), and another sheet of its pack and frame
  // that show a cut of another rectangle.
  Entity* building = nullptr;
  struct Shows {
    int sheet, frame;
  };
  Shows built{}, other{};
  for (const Ref<Entity>& entity : world.GetEntities<ChipComponent>()) {
    if (building) break;
    const auto& chip = entity->Require<ChipComponent>();
    if (entity->Type() != EntityType::Building || chip.GetChipData().type == ChipType::Entrance || !chip.PictureArea())
      continue;
    auto& sprite = entity->Require<SpriteComponent>();
    built = {sprite.SebId(), sprite.Frame()};
    const std::optional<RectangleF> first = CutOnMap(*entity);
    const auto& sheets = R::PackageSheets(R::Res::GetSheetResourceId(sprite.ResId()));
    for (int sheet = 0; sheet < sheets.Length() && !building; ++sheet) {
      if (!sheets[sheet]) continue;
      sprite.SetSebId(sheet);
      for (int frame = 0; frame < std::max(sheets[sheet]->GetMaxFrame(), 1) && !building; ++frame) {
        sprite.SetFrame(frame);
        if (const std::optional<RectangleF> cut = CutOnMap(*entity); cut && !Same(first, cut)) {
          building = entity.Get();
          other = {sheet, frame};
        }
      }
    }
    sprite.SetSebId(built.sheet);
    sprite.SetFrame(built.frame);
  }
  ASSERT_TRUE(building) << "no building's pack shows a cut of another size";
  const auto& chip = building->Require<ChipComponent>();
  auto& sprite = building->Require<SpriteComponent>();
  const auto show = [&](const Shows& shows) {
    sprite.SetSebId(shows.sheet);
    sprite.SetFrame(shows.frame);
  };

  const auto expectShown = [&](const char* what) {
    const std::optional<RectangleF> area = chip.PictureArea();
    ASSERT_TRUE(area) << what;
    EXPECT_TRUE(Same(area, CutOnMap(*building)))
        << what << ": " << area->left << "," << area->top << "," << area->right << "," << area->bottom;
  };
  expectShown("as built");
  show(other);
  expectShown("showing another cut");
  show(built);
  expectShown("back at its own cut");
  show({built.sheet, other.frame});
  if (CutOnMap(*building)) expectShown("at another frame of its own sheet");
  show(built);
  sprite.SetLayer(sprite.Layer() + 1);
  if (CutOnMap(*building)) expectShown("at its next layer");
  sprite.SetLayer(sprite.Layer() - 1);
  const PointF at = building->Position();
  building->SetPosition(at + PointF(MapChip::Step.X, MapChip::Step.Y, 0));
  expectShown("moved a cell");
  building->SetPosition(at);
  expectShown("moved back");
}

}  // namespace
}  // namespace merrow
