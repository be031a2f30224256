#include "framework/data/CRC64.h"
#include "framework/data/Property.h"
#include "park/state/SaveIndex.h"
#include "platform/Clock.h"
#include "playtest/SamplePark.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

// The bytes of a save are what older and newer versions of the game read, so a faster writer must not change one of
// them. The digests below were taken from a park packed by the plain writer. The map holds the pack that each chip
// draws from, so a row of the chip table that comes to follow the season changes the map's digest, and so does a camera
// point that the scripts look at moved to another cell; and the world's ends with where the view stands, so moving the
// place that a new park first looks at changes the world's.
class SaveBytesTest : public ParkFixture {
 protected:
  using Digest = std::pair<int, uint64_t>;
  static Digest DigestOf(const Bytes& bytes) { return {bytes.Length(), CRC64::GetValue(bytes)}; }

  // The sample park after a few busy days, with its visitors about.
  void PlayBusyDays() const {
    GrowSamplePark(6);
    for (int day = 0; day < 2; ++day) {
      ParkStepper::RunUntil(12);
      ParkStepper::RunUntil(8);
    }
    ParkStepper::RunUntil(13);
    ASSERT_GT(GetWorld().CountEntities(EntityType::Customer), 0);
  }
};

// Each blob in the order of the save's table of blobs, then the whole record as it is stored.
constexpr std::pair<int, uint64_t> kBlobDigests[] = {
    {1918257, 0x4879adfc}, {33, 0x439048d0},    {16, 0x3fb3c61a},   {569, 0x3e41900c},  {94, 0x7458229a},
    {282, 0xd8771357},     {18262, 0xbc8e287d}, {3776, 0xc30e1423}, {98, 0x1ec98ba6},   {1089, 0xb5a80602},
    {274, 0xcf2bb492},     {262, 0xaba1475f},   {4106, 0x57fbdbf0}, {2162, 0xac46aeaa}, {386, 0x7424412f},
    {110, 0xf1e0e031},     {2446, 0x6937ce92},  {842, 0x1ee0235e},  {548, 0x9b234aa5},  {937, 0x44f442f6},
    {1428, 0x28430572},    {2222, 0x2fe7f3a5},  {167, 0x3e4be1ac},  {123, 0xef8d0bce},  {470, 0xfa1e569d},
    {17, 0xf3400e52},      {5, 0xef9d39c2},     {642, 0x6642493a},  {1422, 0xc243a1e9}, {2607, 0xf4326c21},
    {5, 0xef9d39c2},       {98, 0x2b48ff45},    {112, 0xb467ec09},  {1724, 0xf6e33025}, {0, 0x0},
    {650, 0x22a8836c},
};
constexpr std::pair<int, uint64_t> kRecordDigest{1966813, 0xca98b194};
static_assert(std::size(kBlobDigests) == SAVEB_END);

TEST_F(SaveBytesTest, APackedParkKeepsEveryByte) {
  // The record holds the moment of the save.
  SteppedClock::InstallNew();
  const ScopeGuard realClock([] { Clock::Install(nullptr); });
  PlayBusyDays();
  for (int blob = 0; blob < SAVEB_END; ++blob) EXPECT_EQ(DigestOf(park.PackSave(blob)), kBlobDigests[blob]) << blob;
  park.SaveGame(false, true);
  EXPECT_EQ(DigestOf(RecordStore::ReadRecord(RS_SYSTEM, AppData::GetSaveRecordId(0))), kRecordDigest);
}

}  // namespace
}  // namespace merrow
