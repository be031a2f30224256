#include <gtest/gtest.h>

#include "framework/services/GameDataRecord.h"
#include "framework/services/Http.h"
#include "framework/base/ClockTime.h"
#include "framework/base/VelmoException.h"
#include "support/HexBytes.h"
#include "support/ScopedConfig.h"
#include "support/ServiceStandIn.h"
#include "support/ServiceThreads.h"
#include "support/TempPlayerFolder.h"
#include "support/TestService.h"

namespace velmo {
namespace {

using merrow::services::Fault;
using merrow::services::ServiceData;

// The service object against the stand-in services, its requests made on a worker as the game makes them.
class StandInTest : public testing::Test {
 protected:
  void SetUp() override {
    Config::HTTPS = false;
    const String host = String::FromUtf8(services.BaseUrl());
    service.Init(147, host, host, nullptr, VelmoBase::NETLEVEL_LOW);
  }

  TempPlayerFolder folder;
  ScopedConfig config;
  ServiceStandIn services;
  TestService service;
};

TEST_F(StandInTest, ALoginBringsAnIdentityTheServerTimeAndTheBootCounters) {
  ASSERT_TRUE(OnWorker([&] { return service.ConnectLogin(true, false); }));
  EXPECT_TRUE(service.CheckUserId());
  EXPECT_TRUE(service.CheckFriendId());
  EXPECT_EQ(services->Count("counter.php"), 1);
  EXPECT_EQ(services->Inspect([](auto& s) { return s.data.commonCounters["boot"]; }), 1);

  services->Inspect([](auto& s) { s.data.fixedTime = 1'800'000'000'000; });
  OnWorker([&] { service.ConnectTime(); });
  // The clock runs on once it is set, so the time can only be compared with a lower bound.
  EXPECT_GE(ClockTime::GetTime(), 1'800'000'000'000);

  // The empty line is dropped: three lines arrive as two entries, and "coin,100" moves to index 1.
  services->Inspect([](auto& s) { s.data.gifts["SPRING"].lines = {"ticket,3", "", "coin,100"}; });
  const Array<String> gift = OnWorker([&] { return service.ConnectGift(u"SPRING"); });
  ASSERT_EQ(gift.Length(), 2);
  EXPECT_EQ(gift[1], u"coin,100");
}

TEST_F(StandInTest, GameDataIsWrittenAndReadBack) {
  OnWorker([&] { service.ConnectLogin(true, false); });
  // The last argument chooses the direction: true writes name=value pairs, false asks for the bare
  // names. Both rows need the same id and number to meet the same data.
  const Ref<GameDataRecord> row = New<GameDataRecord>(service.GetFriendIdInt(), 1, u"v0=42,s0=Merrow", true);
  OnWorker([&] { service.ConnectGameData(row); });
  const Ref<GameDataRecord> asked = New<GameDataRecord>(service.GetFriendIdInt(), 1, u"v0,s0", false);
  const Ref<GameDataRecord> read = OnWorker([&] { return service.ConnectGameData(asked); });
  EXPECT_TRUE(read->Exist());
  EXPECT_EQ(read->GetInteger(u"v0"), 42);
  EXPECT_EQ(read->GetString(u"s0"), u"Merrow");
}

TEST_F(StandInTest, ASaveMovesAndASupportUploadArrives) {
  OnWorker([&] { service.ConnectLogin(true, false); });
  const String password = OnWorker([&] { return service.ConnectMigrationStart(AsBytes("park bytes")); });
  EXPECT_FALSE(password.IsEmpty());
  EXPECT_EQ(AsText(OnWorker([&] { return service.ConnectMigrationRead(password); })), "park bytes");

  // The server keeps a packed form under the user id, so the text has to go through Expand before
  // it can be compared.
  OnWorker([&] { service.ConnectSaveSet(AsBytes(std::string(2000, 'p'))); });
  const std::string kept = services->Inspect([&](auto& s) { return s.data.backups[service.GetUserId().ToUtf8()]; });
  EXPECT_EQ(AsText(VelmoBase::Expand(AsBytes(kept))), std::string(2000, 'p'));

  OnWorker([&] { VelmoBase::SpOut(AsBytes("save"), u"Ann", u"it broke", nullptr); });
  // A single SpOut call leaves two uploads.
  EXPECT_EQ(services->Inspect([](auto& s) { return s.data.supportUploads.size(); }), 2u);
  // SpIn is given the bare name; the file on the server carries ".bin" after it.
  services->Inspect([](auto& s) { s.data.supportFiles["FIX1.bin"] = "fixed save"; });
  EXPECT_EQ(AsText(OnWorker([&] { return VelmoBase::SpIn(u"FIX1"); })), "fixed save");
}

// Each fault ends in its error, with the transport's code for the screens, and nothing is saved on the way.
TEST_F(StandInTest, AFaultyServiceEndsInItsErrorAndSavesNothing) {
  OnWorker([&] { service.ConnectLogin(true, false); });
  // Counted after the login, because a login can save by itself.
  const int saves = service.saves;
  // The outcome and the code that the transport recorded, both read on the requesting thread.
  const auto failing = [&] {
    return OnWorker([&]() -> std::pair<std::string, int> {
      try {
        VelmoBase::Connect(u"version.php", nullptr, true, false);
        return {"answered", Http::GetErrorCode()};
      } catch (const VelmoException& error) {
        // A refusal carries a text for display, so it is caught ahead of the general failure and
        // reported with that text.
        return {"refused " + error.DisplayMessage().ToUtf8(), Http::GetErrorCode()};
      } catch (const Exception&) {
        return {"failed", Http::GetErrorCode()};
      }
    });
  };
  using Outcome = std::pair<std::string, int>;
  // The "|" in the service's message becomes a line break, and the code is the service's own 4
  // rather than HTTP_NG.
  services->Misbehave("version.php", Fault::Refuse(4, "Update|please"));
  EXPECT_EQ(failing(), Outcome("refused Update\nplease", 4));
  // Replies that break on the way may end in either handler, so only the lack of an answer and the
  // HTTP_NG code are fixed.
  for (const Fault& fault : {Fault::Truncate(), Fault::Oversize(), Fault::Garbage()}) {
    services->Misbehave("version.php", fault);
    const Outcome outcome = failing();
    EXPECT_NE(outcome.first, "answered");
    EXPECT_EQ(outcome.second, HttpObject::HTTP_NG);
  }
  // The earlier fault is lifted first, so that the next failure comes from the refused connection
  // alone.
  services->Behave();
  services->RefuseConnections();
  EXPECT_EQ(failing(), Outcome("failed", HttpObject::HTTP_NG));
  services->AcceptConnections();
  // Neither a new Init nor a new login is needed once the server accepts connections again.
  EXPECT_EQ(OnWorker([&] { return service.CgiVersion(); }), u"147");
  EXPECT_EQ(service.saves, saves);
}

}  // namespace
}  // namespace velmo
