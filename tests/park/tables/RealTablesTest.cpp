#include "framework/data/Config.h"
#include "framework/data/JarInflater.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MeshBuilder.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/systems/SeasonImageChangeSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "park/world/Brightness.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "support/GpuFixture.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// The game's own tables, as the content builder writes them.
class RealTablesTest : public GraphicsFixture {
 protected:
  void SetUp() override {
    GraphicsFixture::SetUp();
    AppData::GetInstance().save_ = AppData::MakeParkSave();
    std::atomic<int> count = 0;
    Data::Load(*R::Res::CreateJarInflater(R::Res::XLS), count);
    ASSERT_EQ(count, Data::num);
    Data::InitAllData();
    DataQuerySystem::Init();
  }

  void TearDown() override {
    AppData::DestroyInstance();
    GraphicsFixture::TearDown();
  }

  static Bytes StatesOf(const DataTableBase& table) {
    ByteArrayOutputStream out;
    table.WriteRowStates(out);
    return out.ToByteArray();
  }

  TempPlayerFolder folder_;
};

TEST_F(RealTablesTest, EveryRowReadsExactlyWhatItSaves) {
  for (int type = 0; type < Data::num; ++type) {
    SCOPED_TRACE(Data::GetName(type).ToUtf8());
    DataTableBase& table = *Data::GetData(type);
    const Bytes saved = StatesOf(table);
    table.RestoreLoadedRows();
    ByteArrayInputStream in(saved);
    table.ReadRowStates(in);
    EXPECT_EQ(in.Available(), 0);
    EXPECT_TRUE(StatesOf(table).SequenceEqual(saved));
  }
}

TEST_F(RealTablesTest, EveryChipDrawsAsAPictureByNight) {
  AppData::GetInstance().LoadAllResources();
  S::SetTime(20 * 3600);
  const ChipData::DrawingOption option{
      .StepsNum = 3, .IsLighting = true, .IsPreview = true, .Brightness = Brightness::Light};
  for (const ChipData& chip : Data::Chip) {
    // The gateway's chips ask the running park whether it is open.
    const bool needsPark =
        chip.IsEntrance() || chip.type == ChipType::EntranceRoof || chip.type == ChipType::TicketOffice;
    if (needsPark || chip.sebId < 0) continue;
    EXPECT_NO_THROW(chip.Draw(*g, PointF(64, 64), 0, chip.sebLayer, option)) << "chip " << chip.id;
    ASSERT_EQ(g->GetBlendMode(), Graphics::BLEND_NONE);
  }
}

// The hooks add a building's front, a tower's steps, a zone's walls, the wheel's front stand and the track under a goal
// gate from the row's own picture: in winter a chip that follows the season draws them all from winter's pack, as it
// does its body, and none of its plain picture.
TEST_F(RealTablesTest, AChipThatFollowsTheSeasonDrawsNoneOfItsOwnPiecesFromThePlainPackInWinter) {
  AppData::GetInstance().LoadAllResources();
  int checked = 0;
  for (const ChipData& chip : Data::Chip) {
    const bool needsPark =
        chip.IsEntrance() || chip.type == ChipType::EntranceRoof || chip.type == ChipType::TicketOffice;
    const int winter = SeasonImageChangeSystem::GetResId(AppData::SEASON_WINTER, chip);
    if (needsPark || chip.sebId < 0 || winter == chip.res) continue;
    const Array<Ref<Image>>& plain = R::Res::Resources()[chip.res]->img;
    for (const int layer : {0, 1, chip.sebLayer}) {
      const int drawn = ++Config::checkCount_;
      chip.Draw(*g, PointF(64, 64), 0, layer, {.StepsNum = 3, .ResId = winter});
      for (int id = 0; id < plain.Length(); ++id) {
        EXPECT_FALSE(plain[id] && plain[id]->checkCount_ == drawn)
            << "chip " << chip.id << ", layer " << layer << ": plain picture " << id;
      }
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// A point of the map finds the building drawn there among the anchors within Map's picture reach of the ground under
// it: no building's picture, in any frame, facing or season, may reach farther from its anchor's cell, or a click on
// its far part would go to the ground there.
TEST_F(RealTablesTest, NoBuildingsPictureReachesFartherThanAPointLooksForIt) {
  // As DepthOfPictureAt tells an opaque pixel from a clear one.
  constexpr unsigned kClearBelow = 128;
  AppData::GetInstance().LoadAllResources();
  // Far from the map's edge, where the truncation of cell numbers is even.
  const Location anchor(100, 100);
  const PointF corner = MapChip::ToIsometricView(anchor);
  const PointF origin(corner.X, corner.Y + MapChip::Step.Y, 0);
  const auto isInReach = [](const Location& back) {
    const auto inRange = [](int cells) {
      return cells >= -Map::kPictureReachAside && cells <= Map::kPictureReachBehind;
    };
    return inRange(back.Xi) && inRange(back.Yi) && back.Xi + back.Yi >= -Map::kPictureReachForward;
  };
  int checked = 0;
  for (const ChipData& chip : Data::Chip) {
    if (!chip.IsUpperLayer() || chip.sebId < 0) continue;
    List<int> packs{chip.res};
    for (int season = 0; season < AppData::SEASON_END; ++season) {
      const int pack = SeasonImageChangeSystem::GetResId(season, chip, /*forceChange=*/true);
      if (pack >= 0 && !packs.Contains(pack)) packs.Add(pack);
    }
    for (const int pack : packs) {
      const Ref<velmo::Seb>& sheet = R::PackageSheet(R::Res::GetSheetResourceId(pack), chip.sebId);
      if (!sheet) continue;
      for (int frame = 0; frame < std::max(sheet->GetMaxFrame(), 1); ++frame) {
        for (int layer = 0; layer < sheet->GetLayersNum(); ++layer) {
          const velmo::Sprite cut = sheet->GetSpriteLocal(frame, layer);
          if (cut.Kind() == velmo::Sprite::TEXID_NONE) continue;
          const int imageId = chip.imgId == -1 ? cut.TexId() : chip.imgId;
          const Ref<ResourceManager>& pictures = R::PackageAt(pack);
          if (!pictures || imageId < 0 || imageId >= pictures->img.Length() || !pictures->img[imageId]) continue;
          const Image& image = *pictures->img[imageId];
          ++checked;
          // The cell under the first opaque pixel that lies out of the reach, as its anchor sees it.
          std::optional<Location> outOfReach;
          for (int down = 0; down < cut.H() && !outOfReach; ++down) {
            for (int across = 0; across < cut.W() && !outOfReach; ++across) {
              const auto argb = static_cast<unsigned>(image.GetARGBPixel(cut.U() + across, cut.V() + down));
              if (argb >> 24 < kClearBelow) continue;
              // Where it shows, as a mirrored cut shows it.
              const int x = cut.ReverseU() ? cut.W() - 1 - across : across;
              const int y = cut.ReverseV() ? cut.H() - 1 - down : down;
              const PointF pixel =
                  origin + PointF(static_cast<float>(cut.X() + x) + 0.5f, static_cast<float>(cut.Y() + y) + 0.5f);
              const Location back = anchor - MapChip::ToCellLocation(pixel);
              if (!isInReach(back)) outOfReach = back;
            }
          }
          EXPECT_FALSE(outOfReach) << "chip " << chip.id << " in pack " << pack << ", frame " << frame << ", layer "
                                 << layer << " is drawn over the cell " << outOfReach->Xi << ", " << outOfReach->Yi
                                 << " behind its anchor";
        }
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// A guest's balloon rises off the facilities of one cell, which it finds among the buildings that have a facility's
// part and among the seasons' ornaments: each other such facility must have its row, which gives the part.
TEST_F(RealTablesTest, EveryFacilityOfOneCellHasItsFacilityRowOrIsAnOrnament) {
  int checked = 0;
  for (const ChipData& chip : Data::Chip) {
    if (chip.category != ChipCategory::Facility || chip.sizeWidth != 1 || chip.sizeHeight != 1) continue;
    ++checked;
    EXPECT_TRUE(chip.GetFacilityData() || chip.type == ChipType::SeasonObj) << "chip " << chip.id;
  }
  EXPECT_GT(checked, 0);
}

// The depth of each figure that one draw of a chip leaves in the map's batch, a hundred to a depth of the map. Nearer
// is less.
List<float> DepthsOfDraw(Graphics& g, const std::function<void()>& draw) {
  MeshManager& batch = g.GetMeshManager();
  batch.BeginMesh();
  draw();
  batch.EndMesh();
  List<float> depths;
  for (const MeshManager::LayerMesh& mesh : batch.layerMeshes_) {
    for (const Ref<MeshBuilder::Group>& group : mesh.Layer->groups) {
      for (const GpuVertex& vertex : group->verticies) depths.Add(vertex.z);
    }
  }
  return depths;
}

// A chip's night pictures each lie just in front of the piece of its day picture that they light, never at its very
// depth (where the batch's order of pages, not the drawing's, would decide which shows) and never a whole depth away,
// where they would cross the people and gondolas between: the towers' steps and the wheel's yard, rims and hub among
// them. A ride's gate hangs its lights a depth in front of its posts, over the people passing under.
TEST_F(RealTablesTest, EveryNightPictureLiesJustInFrontOfTheDayPieceThatItLights) {
  constexpr float kOneDepth = 100;
  constexpr int kDepth = 500;
  AppData::GetInstance().LoadAllResources();
  S::SetTime(20 * 3600);
  // Each figure at the depth set for it, not a little in front of the one before.
  MeshBuilder::SetDepthStepEnable(false);
  const ScopeGuard stepAgain([] { MeshBuilder::SetDepthStepEnable(true); });
  g->BeginGLRender();
  int lit = 0;
  for (const ChipData& chip : Data::Chip) {
    const bool needsPark =
        chip.IsEntrance() || chip.type == ChipType::EntranceRoof || chip.type == ChipType::TicketOffice;
    if (needsPark || chip.sebId < 0 || !chip.OnDrawLight || chip.type == ChipType::AttractionGate) continue;
    for (const int layer : {0, chip.sebLayer}) {
      const auto depthsOf = [&](bool isLighting) {
        const ChipData::DrawingOption option{.StepsNum = 3, .IsLighting = isLighting, .Brightness = Brightness::Light};
        return DepthsOfDraw(*g, [&] { chip.Draw(*g, PointF(64, 64), kDepth, 0, layer, option); });
      };
      const List<float> day = depthsOf(false);
      List<float> lights = depthsOf(true);
      for (const float body : day) lights.Remove(body);
      for (const float light : lights) {
        EXPECT_TRUE(day.Any([&](float body) { return body > light && body - light < kOneDepth; }))
            << "chip " << chip.id << ", layer " << layer << ": a night picture at " << light;
      }
      lit += lights.Count() > 0;
    }
  }
  g->EndGLRender();
  EXPECT_GT(lit, 0);
}

// The build list shows one entry per research row by its chip's picture alone. Entries that share a sheet must each
// name a picture of their own, and different ones: a chip without one shows its sheet's, like a lawn for a tool.
TEST_F(RealTablesTest, BuildListEntriesOnOneSheetShowDifferentPictures) {
  struct Shown {
    int res, sebId, imgId, researchId;
  };
  List<Shown> shown;
  for (const ResearchData& research : Data::Research) {
    const ChipData& chip = Data::Chip[Data::Facility[research.facilityId].chipDataId];
    const Shown entry{chip.res, chip.sebId, chip.imgId, research.id};
    for (const Shown& other : shown) {
      if (other.res != entry.res || other.sebId != entry.sebId) continue;
      EXPECT_TRUE(other.imgId >= 0 && entry.imgId >= 0 && other.imgId != entry.imgId)
          << "research rows " << other.researchId << " and " << entry.researchId << " on sheet " << entry.sebId
          << " show pictures " << other.imgId << " and " << entry.imgId;
    }
    shown.Add(entry);
  }
  EXPECT_GT(shown.Count(), 1);
}

}  // namespace
}  // namespace merrow
