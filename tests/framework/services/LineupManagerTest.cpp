#include "framework/base/ByteArrayOutputStream.h"
#include "framework/data/Compressor.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/services/LineupManager.h"
#include "framework/services/VelmoBase.h"
#include "support/TempPlayerFolder.h"
#include "support/AppFixture.h"
#include "support/HexBytes.h"
#include "support/PackBuilder.h"
#include "support/TestService.h"

namespace velmo {
namespace {

// Apps 7, 8 and 9 are out on this platform, and so is the running one.
Bytes AppList() {
  ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, 1);
  StreamUtil::WriteString(os, Concat(u"0,12\n7,0\n8,0\n9,0\n", Config::PID, u",0"));
  return os.ToByteArray();
}

// One entry a line, each in the first language only.
Bytes ListOf(const std::string& text) { return Compressor::Compress(Bytes::From(text)); }

class LineupManagerTest : public AppFixture {
 protected:
  void Package(const Bytes& list, const std::vector<const char16_t*>& banners) {
    PackBuilder pack;
    pack.Add(u"list.bin", list);
    for (const char16_t* banner : banners) pack.Add(String(std::u16string_view(banner)), MakePng(8, 4, 0xFF336699));
    WriteAsset("lineup.dat", pack.Build());
  }
  void WriteAsset(const std::string& name, const Bytes& data) const {
    assets.Add(name, std::string(data.begin(), data.end()));
  }

  TempAssetFolder assets;
  Ref<TestService> service = [this] {
    WriteAsset("applist.txt", AppList());
    return New<TestService>();
  }();
  Ref<LineupManager> manager = New<LineupManager>();
};

TEST_F(LineupManagerTest, ShownCountsWrapAsBytesInTheSave) {
  manager->Load(FromHex("0003 00 81 FF"));
  EXPECT_EQ(manager->GetShowCount(1), -127);
  EXPECT_EQ(manager->GetShowCount(2), -1);
  EXPECT_BYTES(manager->Write(), "0003 00 81 FF");
  EXPECT_THROW(manager->Load(FromHex("0005 00")), Exception);
  EXPECT_THROW(manager->Load(FromHex("FFFF")), Exception);
}

TEST_F(LineupManagerTest, TheWeightTakesTheRunningAppsOverride) {
  const auto ratio = [](int gameId, const std::string& field) {
    const Ref<LineupData> entry = New<LineupData>();
    entry->Load(gameId, String::FromUtf8(field));
    return entry->GetRatio();
  };
  const std::string pid = std::to_string(Config::PID);
  EXPECT_EQ(ratio(7, "text@https://a.example/@@0@1,30&" + pid + ",-1"), 30);
  EXPECT_EQ(ratio(7, "text@https://a.example/@@0@1,30&" + pid + ",0"), 0);
  EXPECT_EQ(ratio(7, "text@https://a.example/@@0@1,-4"), 0);
  EXPECT_EQ(ratio(7, "text@https://a.example/@@0@1,30&2,90"), 30);
  EXPECT_EQ(ratio(Config::PID, "text@https://a.example/@@0@1,30"), 0);
  EXPECT_EQ(ratio(6, "text@https://a.example/@@0@1,30"), 0);
  EXPECT_EQ(ratio(7, "@https://a.example/@@0@1,30"), 0);
  // The banner's name would leave the cache's folder.
  EXPECT_EQ(ratio(7, "text@https://a.example/@/../../x@0@1,30"), 0);
  EXPECT_THROW(ratio(7, "text@https://a.example/@@0"), Exception);
}

TEST_F(LineupManagerTest, AnAppNeverShownWithPriorityComesFirst) {
  Package(ListOf("7\tSeven@https://a.example/@@0@1,50\n8\tEight@org.example.eight@_b@1@1,1"), {u"gm7.png", u"gm8_b.png"});
  manager->Start(1);
  ASSERT_TRUE(manager->CheckShowableLineup());
  EXPECT_EQ(manager->GetShowableLineups()[0]->GetGameId(), 8);
  EXPECT_EQ(manager->GetShowCount(8), 1);
  EXPECT_TRUE(manager->GetShowableLineups()[0]->GetURL().StartsWith(u"market://details?id=org.example.eight&"));
  manager->Start(1);
  EXPECT_EQ(manager->GetShowableLineups()[0]->GetGameId(), 7);
  EXPECT_EQ(manager->GetShowableLineups()[0]->GetURL(), u"https://a.example/");
}

TEST_F(LineupManagerTest, TooFewBannersKeepTheLastChoice) {
  Package(ListOf("7\tSeven@http://a.example/@@0@1,50\n9\tNine@http://c.example/@@0@1,0"), {u"gm7.png", u"gm9.png"});
  manager->Start(1);
  ASSERT_TRUE(manager->CheckShowableLineup());
  const Ref<LineupData> chosen = manager->GetShowableLineups()[0];
  manager->Start(2);
  EXPECT_EQ(manager->GetShowableLineups().Length(), 1);
  EXPECT_EQ(manager->GetShowableLineups()[0], chosen);
  EXPECT_EQ(manager->GetShowCount(9), 0);
}

TEST_F(LineupManagerTest, AListWithATrailingLineBreakIsNotUsed) {
  Package(ListOf("7\tSeven@http://a.example/@@0@1,50\n"), {u"gm7.png"});
  EXPECT_TRUE(manager->GetLineups().IsNullOrEmpty());
  Package(ListOf("7\tSeven@http://a.example/@@0@1,50"), {u"gm7.png"});
  EXPECT_EQ(manager->GetLineups().Length(), 1);
}

}  // namespace
}  // namespace velmo
