/*
 * Pins the byte layout of the online service's save blocks and the lifetime of its single
 * instance. Blocks are written to a stream, compared as hex and read back under different flags,
 * since the flags alone tell the reader which optional blocks to expect.
 */
#include <gtest/gtest.h>

#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "park/online/VelmoService.h"
#include "support/HexBytes.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

Bytes Written(const VelmoService::SystemBlocks& blocks) {
  ByteArrayOutputStream os;
  VelmoService::WriteSystemBlocks(os, blocks);
  return os.ToByteArray();
}

TEST(VelmoServiceTest, TheSystemPartHasSixBlocksOfWhichTwoAreEmpty) {
  // Each block is a four-byte big-endian length followed by its bytes, so "F" becomes 00 00 00 01
  // 46. The first and fifth blocks are the empty ones, which gives 28 bytes in all.
  const Bytes bytes = Written({AsBytes("F"), AsBytes("L"), AsBytes("I"), AsBytes("M")});
  EXPECT_EQ(ToHex(bytes),
            "00 00 00 00 00 00 00 01 46 00 00 00 01 4C 00 00 00 01 49 00 00 00 00 00 00 00 01 4D");

  constexpr int kBoth = VelmoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA | VelmoService::FLAG_MIGRATION_SYSTEM_SAVE_DATA;
  ByteArrayInputStream all(bytes);
  const VelmoService::SystemBlocks read = VelmoService::ReadSystemBlocks(all, kBoth);
  EXPECT_EQ(AsText(read.installBlock), "I");
  EXPECT_EQ(AsText(read.migrationBlock), "M");
  EXPECT_EQ(all.Available(), 0);
}

TEST(VelmoServiceTest, BlocksThatTheFlagsDoNotAnnounceAreNotRead) {
  // Without the install flag, its block is taken for the reserved one, and nothing more is read.
  ByteArrayInputStream stream(Written({AsBytes("F"), AsBytes("L"), AsBytes("I"), AsBytes("M")}));
  const VelmoService::SystemBlocks read = VelmoService::ReadSystemBlocks(stream, 0);
  EXPECT_EQ(AsText(read.friendBlock), "F");
  EXPECT_TRUE(read.installBlock.IsNull());
  EXPECT_TRUE(read.migrationBlock.IsNull());
  EXPECT_GT(stream.Available(), 0);

  // A part that ends after the install block loads when the migration flag is off.
  const Bytes whole = Written({AsBytes("F"), AsBytes("L"), AsBytes("I"), Bytes::Empty()});
  // The eight bytes cut off are the zero lengths of the last two blocks, which leaves 19 of 27.
  ByteArrayInputStream cut(Bytes::From(std::span(whole.Data(), whole.Length() - 8)));
  EXPECT_EQ(AsText(VelmoService::ReadSystemBlocks(cut, VelmoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA).installBlock),
            "I");
  // The second length, FF FF FF F0, is -16 as a signed number and must be refused.
  ByteArrayInputStream negative(FromHex("00 00 00 00 FF FF FF F0"));
  EXPECT_THROW(VelmoService::ReadSystemBlocks(negative, 0), Exception);
}

TEST(VelmoServiceTest, TheGamePartHasFourBlocks) {
  ByteArrayOutputStream os;
  // The text lands in the third block; the second and fourth are written empty.
  VelmoService::WriteGameBlocks(os, {Bytes::Empty(), AsBytes("I")});
  EXPECT_EQ(ToHex(os.ToByteArray()), "00 00 00 00 00 00 00 00 00 00 00 01 49 00 00 00 00");
}

TEST(VelmoServiceTest, TheServiceIsMadeOnceAndAnnouncesItsBlocksBeforeItsFlagsAreWritten) {
  TempPlayerFolder folder;
  VelmoService& service = VelmoService::GetInstance();
  // Declared after the folder, so the instance is destroyed before the folder goes, even when an
  // expectation fails.
  const ScopeGuard gone([] { VelmoService::DestroyInstance(); });
  EXPECT_EQ(&VelmoService::GetInstance(), &service);
  EXPECT_EQ(&VelmoBase::GetInstance(), &service);
  EXPECT_TRUE(service.Check(VelmoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA));
  EXPECT_TRUE(service.Check(VelmoService::FLAG_MIGRATION_SYSTEM_SAVE_DATA));
  EXPECT_FALSE(service.IsVersionUpAvailable(false));
}

}  // namespace
}  // namespace merrow
