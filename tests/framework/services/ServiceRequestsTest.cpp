#include <gtest/gtest.h>

#include "framework/base/ByteArrayOutputStream.h"
#include "framework/data/Compressor.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/data/StreamUtil.h"
#include "platform/HeadlessWindow.h"
#include "support/HexBytes.h"
#include "support/ServiceFixture.h"

namespace velmo {
namespace {

using namespace std::string_literals;
using ServiceRequestsTest = ServiceFixture;

std::string Part(const std::string& bytes) {
  const uint32_t n = bytes.size();
  return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + bytes;
}

std::string Int(int value) { return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)}; }

TEST_F(ServiceRequestsTest, AnExchangeSendsItsGroupsInKeyOrderAndFillsClones) {
  service.login_ = true;
  const Ref<GameDataRecord> second = New<GameDataRecord>(2, 5, u"v0=1", true);
  const Ref<GameDataRecord> first = New<GameDataRecord>(1, 7, u"v0=2", true);
  const Ref<GameDataRecord> read = New<GameDataRecord>(3, 0, u"s0", false);
  // The service answers the read row, with its column.
  Reply("gamedata.php", "OK\n" + Part(Int(9) + Int(3) + Int(0) + Int(1) + Part("s0") + Part("hi")));
  const VelmoBase::Records answer = service.ConnectGameData(VelmoBase::Records{second, first, read});

  EXPECT_TRUE(ValuesOf("gamedata.php").starts_with("x?mode=set,get&")) << ValuesOf("gamedata.php");
  const std::string body = BodyOf("gamedata.php");
  // The set group: two rows, (1, 7) before (2, 5).
  EXPECT_EQ(body.substr(0, 4), Int(2));
  EXPECT_EQ(body.substr(4, 12), Int(-1) + Int(1) + Int(7));
  ASSERT_EQ(answer.Count(), 3);
  EXPECT_EQ(answer[0]->GetFriendId(), 2);
  EXPECT_FALSE(answer[0]->Exist());
  EXPECT_TRUE(answer[2]->Exist());
  EXPECT_EQ(answer[2]->GetString(u"s0"), u"hi");

  Reply("gamedata.php", "OK\n" + Part(Int(9) + Int(8) + Int(8) + Int(0)));
  EXPECT_THROW(service.ConnectGameData(read), IOException);
}

TEST_F(ServiceRequestsTest, ASearchAroundAValueAsksForTheMiddleOfItsRange) {
  service.login_ = true;
  Reply("gamedata.php", "OK\n" + Part(Int(4) + Int(1) + Part("7")) + Part(Int(5) + Int(2) + "\xFF\xFF\xFF\xFF"s));
  const VelmoBase::Records found = service.ConnectGameDataSearch(u"v0", nullptr, nullptr, u"v0", VelmoBase::kNoValue,
                                                                 10, 20, u"5", 1);
  const std::string query = ValuesOf("gamedata.php");
  EXPECT_NE(query.find("&value=v0,15&low=10&high=20&count=5&logic=1"), std::string::npos) << query;
  EXPECT_NE(query.find("&where=pid="), std::string::npos) << query;
  ASSERT_EQ(found.Count(), 2);
  EXPECT_EQ(found[0]->GetFriendId(), 4);
  EXPECT_EQ(found[0]->GetInteger(u"v0"), 7);
  EXPECT_EQ(found[1]->GetData(u"v0"), nullptr);

  service.ConnectGameDataSearch(u"v0", nullptr, nullptr, u"v0", VelmoBase::kNoValue, 10, 10, nullptr, 2);
  EXPECT_NE(server.Count(), 0u);
}

TEST_F(ServiceRequestsTest, AMigrationReadExpandsAMarkedReplyAndACheckAnswersMinusOneForNonsense) {
  service.login_ = true;
  const Bytes packed = Compressor::Compress(AsBytes(std::string(300, 's')));
  Reply("migration.php", "OK\nZIP" + std::string(packed.begin(), packed.end()));
  EXPECT_EQ(AsText(service.ConnectMigrationRead(u"pw")), std::string(300, 's'));
  EXPECT_EQ(AsText(VelmoBase::Expand(AsBytes("ZIP"))), "ZIP");
  for (const char* reply : {"OK\n0", "OK\n-5", "OK\nabc"}) {
    Reply("migration.php", reply);
    EXPECT_EQ(service.ConnectMigrationCheck(u"pw", 7), -1) << reply;
  }
  Reply("migration.php", "OK\n12345678901");
  EXPECT_EQ(service.ConnectMigrationCheck(u"pw", 7), 12345678901);
  Reply("migration.php", "OK\nnot a number");
  EXPECT_THROW(service.ConnectMigrationState(u"pw"), Exception);
}

TEST_F(ServiceRequestsTest, ABatchAnswersTheRequestsOfTheLastStartOnceAndKeepsTheLineUp) {
  PlayerPrefs::DeleteKey(VelmoBase::BATCH_CONNECTION_PREF);
  Reply("login.php", "OK\n150\n1700000000000\n4242\n99\n3");
  Reply("friend_get.php", "OK\nfriends");
  Reply("lineup.php", "OK\n" + Part("entry"));
  Reply("other.php", "OK\nother");
  PointHosts({"common", "common_dev"});

  VelmoBase::StartConnectBatching();
  service.CgiLogin(u"4242", u"JP", u"pkg", u"0", nullptr);
  service.HttpConnect(service.MakeUrl(u"friend/friend_get.php"), nullptr, true);
  service.HttpConnect(service.MakeUrl(u"friend/friend_get.php"), nullptr, true);
  service.HttpConnect(service.MakeUrl(u"other.php"), nullptr, true);
  service.login_ = true;
  service.ConnectLineupList(u"");
  VelmoBase::EndConnectBatching();
  EXPECT_EQ(Requests("batch.php"), 0);
  EXPECT_TRUE(VelmoBase::GetBatchRecords().Any([](const String& r) { return r.StartsWith(u"×\t") && r.Contains(u"other.php"); }));

  // The next start sends the three kept requests as one, and answers them from it.
  Reply("batch.php", "OK\n" + Part("OK\n150\n1\n4242\n99\n3") + Part("OK\nbatched friends") + Part("NG\n1\nno"));
  VelmoBase::StartConnectBatching();
  EXPECT_EQ(Requests("batch.php"), 1);
  const int before = Requests("friend_get.php");
  EXPECT_EQ(AsText(service.HttpConnect(service.MakeUrl(u"friend/friend_get.php"), nullptr, true)), "batched friends");
  EXPECT_EQ(Requests("friend_get.php"), before);
  EXPECT_EQ(AsText(service.HttpConnect(service.MakeUrl(u"friend/friend_get.php"), nullptr, true)), "friends");
  VelmoBase::EndConnectBatching();

  // A start that sends no line-up request keeps the one it had; the friend list falls out.
  Reply("batch.php", "OK\n" + Part("OK\n") + Part("OK\n"));
  VelmoBase::StartConnectBatching();
  VelmoBase::EndConnectBatching();
  Reply("batch.php", "OK\n" + Part("OK\n"));
  VelmoBase::StartConnectBatching();
  const std::string body = server.Last().body;
  VelmoBase::EndConnectBatching();
  EXPECT_NE(body.find("lineup.php"), std::string::npos);
  EXPECT_EQ(body.find("friend_get.php"), std::string::npos);
}

// The page names the uploaded packs; whatever their names hold stays inside the two values.
TEST_F(ServiceRequestsTest, TheLanguagePackPageKeepsEachFileNameInItsOwnValue) {
  HeadlessWindow& window = HeadlessWindow::Install();
  PointHosts({"common", "common_dev"});
  service.ConnectLangPackWeb(u"my pack&lang=xx(org).csv", u"copy\u3000#2.csv");
  ASSERT_EQ(window.OpenedUrls().size(), 1u);
  const std::string page = window.OpenedUrls()[0];
  const std::string expected = service.GetCommonServer().ToUtf8() + "com/cgi/langpack.php" + "?file=" +
                               URLEncoder::Encode(u"mypack&lang=xx(org).csv").ToUtf8() + "&file2=" +
                               URLEncoder::Encode(u"copy#2.csv").ToUtf8() + "&_lh=";
  EXPECT_TRUE(page.starts_with(expected)) << page;
  EXPECT_EQ(page.find('#'), std::string::npos) << page;
}

TEST_F(ServiceRequestsTest, AnAppListReadsItsColumnsByIdAndFiltersByLanguageAndRelease) {
  ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, 120);
  StreamUtil::WriteString(os, u"0,1,2,12\n7, JA ,Park,-5\n8,en,Zoo,-1\n9,,Any,100");
  int date = 0;
  const Array<GameAppli> apps = VelmoBase::LoadAppList(os.ToByteArray(), date);
  EXPECT_EQ(date, 120);
  ASSERT_EQ(apps.Length(), 3);
  EXPECT_EQ(apps[0].Language, u"ja");
  EXPECT_EQ(apps[0].AndDate, 0);
  EXPECT_EQ(apps[1].IOSDate, -1);
  EXPECT_TRUE(apps[2].IsReleaseAndroid());

  ByteArrayOutputStream bad;
  StreamUtil::WriteInt(bad, 1);
  StreamUtil::WriteString(bad, u"0,50\n1,2");
  EXPECT_THROW(VelmoBase::LoadAppList(bad.ToByteArray(), date), Exception);
  ByteArrayOutputStream header;
  StreamUtil::WriteInt(header, 3);
  StreamUtil::WriteString(header, u"0,1");
  EXPECT_EQ(VelmoBase::LoadAppList(header.ToByteArray(), date).Length(), 0);
  EXPECT_EQ(date, 3);
}

TEST_F(ServiceRequestsTest, TheSupportUploadIsCutIntoPiecesAfterTheInfo) {
  const Array<VelmoBase::SpTask> tasks = VelmoBase::MakeSendDataTask(Bytes(2500000), u"pkg=a", nullptr);
  ASSERT_EQ(tasks.Length(), 4);
  EXPECT_EQ(tasks[0].File, u"info");
  EXPECT_TRUE(AsText(tasks[0].Data).find("\npkg=a\n") != std::string::npos) << AsText(tasks[0].Data);
  EXPECT_EQ(tasks[1].Data.Length(), 1048576);
  EXPECT_EQ(tasks[3].Data.Length(), 402848);
  EXPECT_EQ(tasks[3].Position, 2);
  EXPECT_EQ(VelmoBase::MakeSendDataTask(Bytes::Empty(), nullptr, nullptr).Length(), 1);
  EXPECT_TRUE(VelmoBase::SupportUploadTag(u"\r\n\t").EndsWith(u")"));
  EXPECT_TRUE(VelmoBase::SupportUploadTag(u" Ann ").EndsWith(u")+%41%6E%6E")) << VelmoBase::SupportUploadTag(u" Ann ").ToUtf8();

  PointHosts({"support"});
  Reply("save.php", "OK\n");
  VelmoBase::SpOut(Bytes(10), u"Ann", u"note", nullptr);
  EXPECT_EQ(Requests("save.php"), 2);
  EXPECT_NE(server.Last().target.find("&file=save&index=0"), std::string::npos);
}

// A download trusts neither the announced size nor the pieces' lengths.
TEST_F(ServiceRequestsTest, ASupportDownloadRefusesBadSizesAndShortPieces) {
  EXPECT_THROW(VelmoBase::SpIn(u"CODE"), IOException);  // No support host.
  PointHosts({"support"});
  // The replies go to the server through its lock, as the server's thread reads them.
  const auto answer = [&](std::string sizeReply, std::string pieceReply) {
    server.Serve([=](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.has_param("size") ? sizeReply : request.has_param("delete") ? "OK\n"s : pieceReply,
                           "text/plain");
    });
  };
  const std::pair<std::string, std::string> failing[] = {
      {"-4", ""}, {"999999999999", ""}, {"nonsense", ""}, {"NG\n-7", ""}, {"5", "abc"}, {"3", "abcdef"}, {"3", "NG\n1"},
  };
  for (const auto& [size, piece] : failing) {
    answer(size, piece);
    EXPECT_THROW(VelmoBase::SpIn(u"CODE"), Exception) << size << " / " << piece;
  }
  answer("NG\n-200", "");
  EXPECT_EQ(VelmoBase::SpIn(u"CODE").Length(), 0);
  answer("3", "abc");
  EXPECT_EQ(AsText(VelmoBase::SpIn(u"CODE")), "abc");
  EXPECT_NE(server.Last().target.find("&delete=%43%4F%44%45.bin"), std::string::npos) << server.Last().target;
}

TEST(ServiceBackupTest, OnlyShrinkingDataIsMarkedAndThePausesGrow) {
  const Bytes noise = FromHex("01 9F 33 C2 7A");
  EXPECT_TRUE(std::ranges::equal(VelmoBase::Compress(noise, true), noise));
  const Bytes many = AsBytes(std::string(500, 'q'));
  const Bytes packed = VelmoBase::Compress(many, true);
  EXPECT_EQ(AsText(packed).substr(0, 3), "ZIP");
  EXPECT_TRUE(std::ranges::equal(VelmoBase::Expand(packed), many));

  std::vector<int64_t> pauses;
  for (int failed = 0; failed < 5; ++failed) pauses.push_back(VelmoBase::BackupPauseMillis(std::nullopt, failed));
  EXPECT_EQ(pauses, (std::vector<int64_t>{300000, 600000, 1800000, 3600000, 3600000}));
  EXPECT_EQ(VelmoBase::BackupPauseMillis(true, 3), 180000);
  EXPECT_EQ(VelmoBase::BackupPauseMillis(false, 3), 30000);
}

}  // namespace
}  // namespace velmo
