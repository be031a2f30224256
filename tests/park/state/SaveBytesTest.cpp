#include "framework/data/CRC64.h"
#include "framework/data/Property.h"
#include "park/state/SaveIndex.h"
#include "platform/Clock.h"
#include "playtest/SamplePark.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

// The bytes of a save are what older and newer versions of the game read, so a faster writer must not change one of
// them. The digests below were taken from a park packed by the plain writer.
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
    {1917613, 0x66d979da}, {33, 0xb076b93d},    {16, 0x3fb3c61a},   {569, 0x54b64b11},  {94, 0x7458229a},
    {282, 0xd8771357},     {18262, 0xfb9348c9}, {3776, 0xe4c70941}, {98, 0x1ec98ba6},   {1089, 0xb5a80602},
    {274, 0xcf2bb492},     {262, 0x8145eca0},   {4106, 0xc416975b}, {2132, 0x86d9dff0}, {386, 0x7424412f},
    {110, 0xf1e0e031},     {2446, 0x6937ce92},  {842, 0x1ee0235e},  {548, 0x60ea9f7e},  {937, 0x44f442f6},
    {1428, 0xc329afbc},    {2222, 0x416a009a},  {167, 0x3e4be1ac},  {123, 0xef8d0bce},  {446, 0x6ccc28f2},
    {17, 0xf3400e52},      {5, 0xef9d39c2},     {642, 0x528be2fe},  {1439, 0x1ebd044c}, {2607, 0xead3867d},
    {5, 0xef9d39c2},       {98, 0x2b48ff45},    {112, 0xb467ec09},  {1788, 0x6157fded}, {0, 0x0},
    {650, 0x22a8836c},
};
constexpr std::pair<int, uint64_t> kRecordDigest{1966196, 0x6398db8c};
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
