/*
 * Checks the bonus exchange byte by byte: what the client sends, how a reply is applied, and what
 * the save keeps. Helpers build the expected hex text and the binary body of a bonus, which a
 * reply carries as Base64 after a code and a message. Applying a reply records the receipt, and
 * the recorded receipts then decide whether an install gid or a daily bonus is still open. A fresh
 * installation object is used for each test.
 */
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/ClockTime.h"
#include "framework/base/JCalendar.h"
#include "framework/data/Base64.h"
#include "framework/data/RecordStore.h"
#include "framework/data/StreamUtil.h"
#include "framework/services/VelmoPlugin.h"
#include "park/online/InstallManager.h"
#include "park/state/AppData.h"
#include "support/HexBytes.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// Eight digits and the closing zero fill the nine characters. The cast to unsigned makes a
// negative value print as its bit pattern, so -1 gives FFFFFFFF.
std::string HexInt(int value) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(value));
  return digits;
}

std::string HexText(const std::string& text) {
  std::string hex = HexInt(static_cast<int>(text.size()));
  // The bytes must be unsigned: a signed E3 would widen to FFFFFFE3, and the small buffer would
  // keep only FF.
  for (const unsigned char c : text) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", c);
    hex += digits;
  }
  return hex;
}

// The bytes of a bonus: gid 1, the value, the time of receipt, the state, the install-data gid and one app state.
Bytes BonusBytes(int value, int64_t received, int state, int installGid) {
  ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, 1);
  StreamUtil::WriteInt(os, value);
  StreamUtil::WriteLong(os, received);
  StreamUtil::WriteInt(os, state);
  StreamUtil::WriteInt(os, installGid);
  // The last three integers are one app state: the count 1, its gid 7 and its flag 3.
  StreamUtil::WriteInt(os, 1);
  StreamUtil::WriteInt(os, 7);
  StreamUtil::WriteInt(os, 3);
  return os.ToByteArray();
}

class InstallManagerTest : public testing::Test {
 protected:
  InstallManagerTest() {
    RecordStore::Setup();
    AppData::GetInstance().InitSystemSaveData();
  }
  ~InstallManagerTest() override { AppData::DestroyInstance(); }

  TempPlayerFolder folder;
  ScopedConfig config;
  MyInstall install;
};

TEST_F(InstallManagerTest, TheSendDataOfANewClientTellsItsRatesAndNoReceipts) {
  // A null id is sent as a single blank. Text lengths count UTF-8 bytes, so the three characters
  // of ダイヤ get the prefix 00000009.
  const std::string expected = HexText(" ") + HexInt(Config::PID) + HexText(VelmoPlugin::GetPackageName().ToUtf8()) +
                               "00 00000002 00000002 00000000 00000BB8 00000002 00000064 000009C4" +
                               HexText("ダイヤ") + "01 0000000000000000 00000000 01 FFFFFFFF 00000064 0000 00000000";
  EXPECT_BYTES(install.WriteSendData(nullptr), expected);
}

TEST_F(InstallManagerTest, AReceiptIsRecordedOnceAndSurvivesTheSave) {
  install.ApplyBonusReply(Concat(u"0|ok|", Base64::Encode(BonusBytes(150, 5000, 0, 9))));
  EXPECT_EQ(install.GetLastReceivedTimeMillis(), 5000);
  EXPECT_EQ(install.GetState(), InstallManager::STATE_RECEIVE);
  ASSERT_EQ(install.GetInstallList().Count(), 1);
  EXPECT_EQ(install.GetGameAppliStateList()[0].flag_, 3);
  // Install gid 9 has been recorded, so a later bonus for it is refused, whereas gid 8 is still
  // open.
  EXPECT_FALSE(install.EnableBonusItemData(New<BonusItem>(BonusBytes(10, 6000, 0, 9))));
  EXPECT_TRUE(install.EnableBonusItemData(New<BonusItem>(BonusBytes(10, 6000, 0, 8))));

  // A bonus that the flow did not deliver is not recorded.
  install.Provisioning(New<BonusItem>(BonusBytes(10, 9000, -1, 8)));
  EXPECT_EQ(install.GetInstallList().Count(), 1);

  MyInstall loaded;
  loaded.Load(install.Write());
  EXPECT_EQ(loaded.GetLastReceivedTimeMillis(), 5000);
  EXPECT_EQ(loaded.GetInstallList()[0].gid_, 9);
  EXPECT_EQ(loaded.GetGameAppliStateList()[0].gid_, 7);
  // Comparing the send data covers the fields that the checks above do not read one by one.
  EXPECT_EQ(ToHex(loaded.WriteSendData(u"id")), ToHex(install.WriteSendData(u"id")));
}

TEST_F(InstallManagerTest, MalformedRepliesAreRefused) {
  // In order: nothing at all, a missing body, a code that is not a number, and a body of three
  // bytes, too short for even the first integer.
  for (const String& reply : {String(u""), String(u"0|ok"), String(u"x|ok|AAAA"), String(u"0|ok|AAAA")}) {
    EXPECT_THROW(install.ApplyBonusReply(reply), Exception) << reply.ToUtf8();
  }
  EXPECT_TRUE(install.GetInstallList().IsEmpty());
}

TEST_F(InstallManagerTest, OnlyTheGameKeepsABonusAboveTheMaximum) {
  InstallManager plain;
  const Ref<BonusItem> bonus = New<BonusItem>(BonusBytes(150, 0, 0, 1));
  // The base class cuts 150 down to 100 in the bonus object itself, while the game's class leaves
  // it alone.
  plain.ExecuteApplyBonus(bonus);
  EXPECT_EQ(bonus->GetBonusValue(), 100);
  const Ref<BonusItem> kept = New<BonusItem>(BonusBytes(150, 0, 0, 1));
  install.ExecuteApplyBonus(kept);
  EXPECT_EQ(kept->GetBonusValue(), 150);
}

TEST_F(InstallManagerTest, TheDailyBonusReturnsAtTheNextLocalMidnight) {
  EXPECT_TRUE(install.EnableTodayBonus());
  const Ref<JCalendar> day = JCalendar::GetInstance();
  day->SetTimeInMillis(ClockTime::GetTime());
  // Noon is far from both midnights. Going back 24 hours therefore lands on yesterday at whatever
  // hour the test runs, even if a clock change shifts the result by an hour.
  day->Set(day->Get(JCalendar::YEAR), day->Get(JCalendar::MONTH), day->Get(JCalendar::DATE), 12, 0, 0);
  const int64_t noon = day->GetTimeInMillis();
  constexpr int64_t kDayMillis = 86'400'000;
  install.ApplyBonusReply(Concat(u"0|ok|", Base64::Encode(BonusBytes(1, noon - kDayMillis, 0, 2))));
  EXPECT_TRUE(install.EnableTodayBonus());
  // The install gid differs from the one before, so this receipt is not a repeat; only its time,
  // today, closes the daily bonus.
  install.ApplyBonusReply(Concat(u"0|ok|", Base64::Encode(BonusBytes(1, ClockTime::GetTime(), 0, 3))));
  EXPECT_FALSE(install.EnableTodayBonus());
}

}  // namespace
}  // namespace merrow
