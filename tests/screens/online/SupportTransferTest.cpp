#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/JString.h"
#include "framework/base/StringEx.h"
#include "framework/data/RecordStore.h"
#include "framework/data/StreamUtil.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "screens/online/SpForm.h"
#include "support/ScopedConfig.h"
#include "support/ServiceThreads.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

class SupportTransferTest : public testing::Test {
 protected:
  SupportTransferTest() {
    RecordStore::Setup();
    AppData::GetInstance().InitSystemSaveData();
    AppData::GetInstance().SaveSystem();
  }
  ~SupportTransferTest() override { AppData::DestroyInstance(); }

  // A received file: the mark, the platform, the kind, then the arrays.
  static Bytes Stream(int kind, std::initializer_list<Bytes> arrays) {
    ByteArrayOutputStream stream;
    for (const char mark : std::string("save0")) StreamUtil::WriteByte(stream, mark);
    StreamUtil::WriteByte(stream, 2);
    StreamUtil::WriteByte(stream, kind);
    for (const Bytes& array : arrays) StreamUtil::Write(stream, array, true);
    return stream.ToByteArray();
  }

  ScopedConfig config;
  TempPlayerFolder folder;
};

TEST_F(SupportTransferTest, TheLightSendIsOneInquiryAboutSlotOne) {
  const List<SpForm::Piece> pieces = SpForm::MakePieces(0, true);
  ASSERT_EQ(pieces.Count(), 1);
  EXPECT_EQ(pieces[0].kind, u"info");
  EXPECT_EQ(pieces[0].index, u"0");
  const String info = JString::New(pieces[0].data);
  EXPECT_TRUE(info.Contains(u"\nsave1\n")) << info.ToUtf8();
  EXPECT_TRUE(info.Contains(u"\nver147,e\n")) << info.ToUtf8();  // Slot 1 holds no save.
  EXPECT_TRUE(info.Contains(u"\nplayTime=0:0:0")) << info.ToUtf8();
}

// The worker builds the inquiry while the main thread goes on with its frames, which write the system save: the
// inquiry reads the save there, in one of the main thread's turns, and tells what the save holds at that turn.
TEST_F(SupportTransferTest, TheInquiryReadsTheSystemSaveOnTheMainThread) {
  constexpr int64_t kPollMillis = 1, kPatienceMillis = 10'000;
  Property& system = *AppData::GetInstance().sysSave_;
  system.strs[SYSSAVES_ERROR] = u"before";
  std::atomic<bool> built = false;
  String info;
  std::thread worker([&] {
    info = JString::New(SpForm::MakePieces(0, true)[0].data);
    built = true;
  });
  EXPECT_TRUE(WorkerWaitsForTheMainThread());
  EXPECT_FALSE(built);
  system.strs[SYSSAVES_ERROR] = u"at the turn";

  EXPECT_TRUE(IApplication::Wait([&] { return built.load(); }, kPollMillis, kPatienceMillis));
  worker.join();
  EXPECT_TRUE(info.Contains(u"\nerr=at the turn\n")) << info.ToUtf8();
}

TEST_F(SupportTransferTest, TheStreamIsCutAtTheLimit) {
  EXPECT_EQ(SpForm::CutIntoPieces(u"i", Bytes(SpForm::kPieceSize)).Count(), 2);
  const List<SpForm::Piece> pieces = SpForm::CutIntoPieces(u"i", Bytes(SpForm::kPieceSize + 1));
  ASSERT_EQ(pieces.Count(), 3);
  EXPECT_EQ(pieces[1].index, u"0");
  EXPECT_EQ(pieces[2].index, u"1");
  EXPECT_EQ(pieces[2].data.Length(), 1);
  // The whole store goes, one array a record, behind the header.
  EXPECT_GT(SpForm::MakePieces(SpForm::kSendSystem, false).Count(), 1);
}

TEST_F(SupportTransferTest, AnnouncedSizesMustBeUsable) {
  EXPECT_EQ(SpForm::ParseAnnouncedSize(u"0"), 0);
  EXPECT_EQ(SpForm::ParseAnnouncedSize(u" 9\n"), 9);
  for (const char16_t* bad : {u"-1", u"x", u"", u"99999999999"})
    EXPECT_THROW(SpForm::ParseAnnouncedSize(String(bad)), Exception) << String(bad).ToUtf8();
}

// What is received is checked whole before a byte is written; backups go over unchecked.
TEST_F(SupportTransferTest, ReceivedRecordsMustLoadAndTheirKindBeKnown) {
  const Bytes system = AppData::MakeSystemSave()->ToByteArray();
  const Bytes park = AppData::MakeParkSave()->ToByteArray();
  const Bytes rubbish = StringEx::GetBytes(u"surely no save");

  const auto slot = SpForm::ReadReceived(Stream(0, {park}));
  ASSERT_EQ(slot.Count(), 1);
  EXPECT_EQ(slot[0].first, RSSYS_SAVE1);
  EXPECT_EQ(SpForm::ReadReceived(park).Count(), 1);
  // As many records as this store counts, from record 0 on.
  const auto whole = SpForm::ReadReceived(Stream(0xFF, {system, park, park}));
  ASSERT_FALSE(whole.IsEmpty());
  EXPECT_EQ(whole[0].first, RSSYS_SYSSAVE);
  EXPECT_TRUE(whole[0].second.SequenceEqual(system));

  EXPECT_THROW(SpForm::ReadReceived(rubbish), Exception);
  EXPECT_THROW(SpForm::ReadReceived(Stream(0, {rubbish})), Exception);
  EXPECT_THROW(SpForm::ReadReceived(Stream(0xFF, {rubbish})), Exception);
  EXPECT_THROW(SpForm::ReadReceived(Stream(0x40 | 0x80, {park})), Exception);
  const Bytes before = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1);
  EXPECT_TRUE(before.IsNullOrEmpty());
}

}  // namespace
}  // namespace merrow
