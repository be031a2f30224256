#include "framework/base/ByteArrayOutputStream.h"
#include "framework/data/AssetReader.h"
#include "framework/data/Compressor.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/services/LineupManager.h"
#include "framework/services/VelmoBase.h"
#include "support/TempPlayerFolder.h"
#include "support/AppFixture.h"
#include "support/CapturedConsole.h"
#include "support/HexBytes.h"
#include "support/PackBuilder.h"
#include "support/ServiceStandIn.h"
#include "support/TestService.h"
#include "platform/Files.h"
#include "platform/Settings.h"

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
  static Bytes PackOf(const Bytes& list, const std::vector<const char16_t*>& banners) {
    PackBuilder pack;
    pack.Add(u"list.bin", list);
    for (const char16_t* banner : banners) pack.Add(String(std::u16string_view(banner)), MakePng(8, 4, 0xFF336699));
    return pack.Build();
  }
  void Package(const Bytes& list, const std::vector<const char16_t*>& banners) {
    WriteAsset("lineup.dat", PackOf(list, banners));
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

// The editor's game keeps its packs three folders below the project, which keeps its own copy of the line-up.
TEST_F(LineupManagerTest, TheEditorCopiesTheServicesListAndMissingBannersIntoTheProject) {
  namespace fs = std::filesystem;
  const fs::path packs = assets.Path() / "build" / "release" / "Data";
  const fs::path project = assets.Path() / "Resource" / "903res" / "lineup";
  Files::CreateFolder(packs);
  Files::CreateFolder(project);
  Files::Write(packs / "applist.txt", AppList().Span());
  Files::WriteText(packs / "settings.toml", "[service]\nquery_key = \"q\"\nstring_key = \"s\"\n[hosts]\ncommon = \"\"\n");
  Files::Write(packs / "lineup.dat", PackOf(ListOf("9\tNine@https://c.example/@@0@1,5"), {u"gm9.png"}).Span());
  Files::SetAssetFolder(packs);
  AssetReader::_init();
  Settings::Install(nullptr);
  const ScopeGuard back([&] {
    Files::SetAssetFolder(assets.Path());
    AssetReader::_init();
    Settings::Install(nullptr);
  });
  Files::WriteText(project / "list.bin", "older");

  ServiceStandIn services;
  Config::HTTPS = false;
  const String host = String::FromUtf8(services.BaseUrl());
  service->Init(147, host, host, nullptr, VelmoBase::NETLEVEL_LOW);
  const Bytes list = ListOf("7\tSeven@https://a.example/@@0@1,50\tSept@https://a.example/@_fr@0@1,50\n"
                            "8\tEight@https://b.example/@@1@1,10\n9\tNine@https://c.example/@/../x@0@1,5");
  const auto png = [](int argb) {
    const Bytes picture = MakePng(8, 4, argb);
    return std::string(picture.begin(), picture.end());
  };
  const std::string seven = png(0xFF112233), eight = png(0xFF445566);
  services->Inspect([&](auto& s) {
    s.data.lineupList = std::string(list.begin(), list.end());
    s.data.lineupStamp = "0612";
    s.data.lineupImages["gm7.png"] = seven;
    s.data.lineupImages["gm8.png"] = eight;
  });
  Config::ENGINE_EDITOR = Config::PRINT = true;
  const CapturedConsole console;
  const List<String>& printed = console.Lines();
  const auto copies = [&] {
    return printed.Where([](const String& line) { return line.Contains(u"[COPY]"); });
  };

  manager->Start(1);
  EXPECT_EQ(Files::ReadText(project / "list.bin"), std::string(list.begin(), list.end()));
  EXPECT_EQ(Files::ReadText(project / "update.txt"), "0612");
  EXPECT_EQ(Files::ReadText(project / "gm7.png"), seven);
  EXPECT_EQ(Files::ReadText(project / "gm8.png"), eight);
  EXPECT_FALSE(Files::IsFile(project / "gm7_fr.png"));
  // A name that would lead out of the folder is not even asked for.
  EXPECT_FALSE(printed.Any([](const String& line) { return line.Contains(u"x.png"); }));
  EXPECT_EQ(copies().Count(), 3);
  EXPECT_TRUE(printed.Any([](const String& line) {
    return line == u"<color=#FF0000>ラインナップの画像【gm7_fr.png】が開発サーバーに上がっていません。</color>";
  }));

  // The same list again: only its stamp is written, and the banners are there.
  LineupManager::PutPreferences(u"update.txt", AsBytes("0611"));
  Files::WriteText(project / "update.txt", "");
  const int copiedBefore = copies().Count();
  manager->Start(1);
  EXPECT_EQ(Files::ReadText(project / "update.txt"), "0612");
  EXPECT_EQ(copies().Count(), copiedBefore);
}

}  // namespace
}  // namespace velmo
