#include "framework/data/Config.h"
#include "framework/data/JarInflater.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/systems/SeasonImageChangeSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "park/world/Brightness.h"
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
