/*
 * Feeds the service object scripted replies and checks the state it builds from them: identity,
 * counters, queued tasks, flags and start progress. A reply is text in lines, led by OK, or by NG
 * with a number and a message. Some tests set login_ directly to reach code that needs a login
 * without making one. The later tests take the state through Write and WriteGame into a second
 * object or a second Init, so the order of saving, Reboot and loading matters there.
 */
#include <gtest/gtest.h>

#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/ClockTime.h"
#include "framework/data/StreamUtil.h"
#include "framework/services/ConnectObject.h"
#include "framework/services/Http.h"
#include "support/HexBytes.h"
#include "support/ScopedConfig.h"
#include "support/ServiceThreads.h"
#include "support/ServiceFixture.h"

namespace velmo {
namespace {

using namespace std::string_literals;

using VelmoBaseTest = ServiceFixture;

TEST_F(VelmoBaseTest, ALoginReadsTheIdsTheVersionTheClockAndTheArguments) {
  // After OK come the version, the time in milliseconds, the user id, the friend id and the
  // package id; the arguments stand in the eighth line.
  Reply("login.php", "OK\n150\n1700000000000\n4242\n99\n3\nx\n12,0x1F,abc");
  Reply("counter.php", "OK\n");
  ASSERT_TRUE(service.ConnectLogin(false, false));
  EXPECT_TRUE(service.IsLogin());
  EXPECT_EQ(service.GetUserId(), u"4242");
  EXPECT_EQ(service.GetFriendIdInt(), 99);
  EXPECT_EQ(service.GetPackageId(), 3);
  EXPECT_EQ(service.GetLatestVersion(), 150);
  EXPECT_GE(ClockTime::GetTime(), 1700000000000);
  ASSERT_EQ(service.GetArgumentsNum(), 3);
  EXPECT_EQ(service.GetArgument(2), u"abc");
  EXPECT_EQ(service.GetArgumentInt(0), 12);
  // Arguments may be hexadecimal: 0x1F is 16 + 15 = 31. Text that is no number reads as 0, and an
  // index outside the list gives an empty text or 0 instead of an error.
  EXPECT_EQ(service.GetArgumentInt(1), 31);
  EXPECT_EQ(service.GetArgumentInt(2), 0);
  EXPECT_EQ(service.GetArgument(-1), u"");
  EXPECT_EQ(service.GetArgumentInt(3), 0);
  EXPECT_EQ(service.GetAccountType(), 1);
  // The login sends the boot counters it brought about.
  EXPECT_EQ(Requests("counter.php"), 1);
  EXPECT_TRUE(ValuesOf("counter.php").starts_with("x?values=first_boot+1,boot+1&pkg=")) << ValuesOf("counter.php");
}

TEST_F(VelmoBaseTest, AShortOrBrokenLoginReplyFailsAndAQuietFailureLeavesThePlayerOut) {
  EXPECT_EQ(service.GetLatestVersion(), 147);
  // The reply stops before the package id; the next one has a word where the time belongs. Both
  // throw.
  Reply("login.php", "OK\n150\n1700000000000\n4242\n99");
  EXPECT_THROW(service.ConnectLogin(true, false), IOException);
  Reply("login.php", "OK\n150\nsoon\n4242\n99\n3");
  EXPECT_THROW(service.ConnectLogin(true, false), Exception);
  Reply("login.php", "NG\n2\nmaintenance");
  // With false as the first argument, a refusal is returned as false instead of thrown. The user
  // id is still empty afterwards, although both broken replies contained 4242.
  EXPECT_FALSE(service.ConnectLogin(false, false));
  EXPECT_FALSE(service.IsLogin());
  EXPECT_EQ(service.GetUserId(), u"");
}

TEST_F(VelmoBaseTest, CountsMadeDuringAFailedSendAreKeptWithTheUnsentOnes) {
  service.login_ = true;
  service.AccessCounter(VelmoBase::ACCESSCOUNT_COMMON, u"err", -2, false);
  std::atomic<bool> counted = false;
  // The handler runs on a server thread while the send waits for its reply, so this count arrives
  // in the middle of the send. The atomic flag limits it to the first request.
  server.Serve([&](const httplib::Request&, httplib::Response& response) {
    if (!counted.exchange(true)) service.AccessCounter(VelmoBase::ACCESSCOUNT_COMMON, u"boot", 5, false);
    response.set_content("NG\n6\nlater", "text/plain");
  });
  EXPECT_THROW(service.ConnectAccessCounter(), VelmoException);
  const List<VelmoBase::AccessCount> kept = service.GetAccessCounters(VelmoBase::ACCESSCOUNT_COMMON);
  std::vector<std::string> texts;
  for (const auto& counter : kept) texts.push_back(counter.ToString().ToUtf8());
  // The request carried boot+1. The refusal keeps that 1, and the 5 counted meanwhile is added to
  // it, giving boot+6 in the old place in the list.
  EXPECT_EQ(texts, (std::vector<std::string>{"first_boot+1", "boot+6", "err-2"}));
  EXPECT_TRUE(ValuesOf("counter.php").starts_with("x?values=first_boot+1,boot+1,err-2&")) << ValuesOf("counter.php");
}

TEST_F(VelmoBaseTest, AFailingTaskCostsATryAndStopsTheRun) {
  Reply("later.php", "NG\n6\nno");
  VelmoBase::ConnectAsync(u"later.php?n=1", nullptr);
  VelmoBase::ConnectAsync(u"other.php", nullptr);
  service.login_ = true;
  // The refused later.php ends the run before other.php is asked, and moves behind it with one try
  // used.
  service.ExecuteConnectTask();
  EXPECT_EQ(Requests("other.php"), 0);
  ASSERT_EQ(service.GetAsyncConnectNum(), 2);
  EXPECT_EQ(service.GetConnectTasks()[1].count_, 1);

  Reply("other.php", "OK\n");
  service.ExecuteConnectTask();  // other.php goes through; later.php fails its second and last try.
  // Nothing is left to run here, so later.php stays at two requests.
  service.ExecuteConnectTask();
  EXPECT_EQ(service.GetAsyncConnectNum(), 0);
  EXPECT_EQ(Requests("later.php"), 2);
  // Every task carries the user id of the moment it runs.
  EXPECT_TRUE(server.Last().target.find("&userid=") != std::string::npos);

  Reply("later.php", "NG\n2\nmaintenance");
  // With -1 for both last arguments and this refusal, the task is gone after a single run.
  VelmoBase::ConnectAsync(u"later.php", nullptr, -1, -1);
  service.ExecuteConnectTask();
  EXPECT_EQ(service.GetAsyncConnectNum(), 0);
}

TEST_F(VelmoBaseTest, AConnectionObjectsThreadNeverOffersARetry) {
  // A static switch shared by all tests, so the guard turns it off again however the test ends.
  Http::IsRetryEnable = true;
  const ScopeGuard retryOff([] { Http::IsRetryEnable = false; });
  Reply("time.php", "OK\n1700000000123");
  OnWorker([&] {
    // The connection object must be made on the thread that sends the request. The failure then
    // reaches the caller as an exception despite IsRetryEnable, and its code can be read from the
    // object until Dispose.
    const Ref<ConnectObject> connection = service.ReadyConnection();
    server.Stop();
    EXPECT_THROW(service.ConnectTime(), IOException);
    EXPECT_EQ(connection->GetErrorCode(), HttpObject::HTTP_NG);
    connection->Dispose();
  });
}

TEST_F(VelmoBaseTest, OfflineTheRequestsAnswerLocallyAndTheLoginStillSaves) {
  // Offline mode is static as well and would carry over into later tests without the guard.
  VelmoBase::SetOfflineMode(true);
  const ScopeGuard online([] { VelmoBase::SetOfflineMode(false); });
  EXPECT_FALSE(VelmoBase::IsUpdateLineup);
  const int saves = service.saves;
  EXPECT_TRUE(service.ConnectLogin(true, false));
  EXPECT_EQ(service.saves, saves + 1);
  EXPECT_EQ(service.CgiVersion(), u"100");
  EXPECT_EQ(service.ConnectGift(u"x").Length(), 0);
  EXPECT_TRUE(service.ConnectUser(u"delete", u""));
  EXPECT_EQ(service.ConnectLineupList(u""), nullptr);
  EXPECT_EQ(service.ConnectMigrationCheck(u"pw", 1), -1);
  // No request reached the server, so every answer above was made locally.
  EXPECT_EQ(server.Count(), 0u);
}

TEST_F(VelmoBaseTest, AnAccountOperationSendsTheUserIdAndTheText) {
  Reply("login.php", "OK\n150\n1700000000000\n258\n99\n3");
  Reply("user_operation.php", "OK\n");
  Reply("counter.php", "OK\n");
  service.ConnectLogin(true, false);
  ASSERT_TRUE(service.ConnectUser(u"delete", u""));
  // The id 258 is 1 * 256 + 2, which shows the byte order: high byte first. Four bytes in hex with
  // three spaces make the 11 characters compared.
  EXPECT_EQ(ToHex(AsBytes(server.Last().body).Clone()).substr(0, 11), "00 00 01 02");
  const std::string marked = server.Last().body;
  // The empty text adds nothing to the four bytes of the id; only POST_MARK lengthens the body, by
  // four more.
  EXPECT_EQ(marked.size(), 4u + (Config::POST_MARK ? 4 : 0));
}

TEST_F(VelmoBaseTest, TheSystemBlockOfAFreshServiceHasTheseBytes) {
  // A round trip would still succeed if Write and Load changed together; fixed bytes show any
  // change to the layout that saved blocks rely on.
  EXPECT_EQ(ToHex(service.Write()),
            "01 00 00 00 00 00 00 00 00 FF 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "02 00 00 00 0A 66 69 72 73 74 5F 62 6F 6F 74 00 00 00 00 00 00 00 01 "
            "00 00 00 04 62 6F 6F 74 00 00 00 00 00 00 00 01 00 00 00 00 00");
}

TEST_F(VelmoBaseTest, TheBlocksRoundTripAndTheFlagsTravelInTwoHalves) {
  // The lower 16 bits go into the system block and the upper ones into the game block: 0x200003
  // splits into 0x3 and 0x200000.
  service.On(0x200003);
  VelmoBase::ConnectAsync(u"a.php", nullptr, 3, 2);
  VelmoBase::ConnectAsync(u"b.php", Bytes::Empty());
  const Bytes system = service.Write();
  const Bytes game = service.WriteGame();
  EXPECT_EQ(ToHex(game), "00 20 00 00");

  TestService loaded;
  loaded.Load(system);
  EXPECT_EQ(loaded.GetFlag(), 0x3);
  EXPECT_EQ(loaded.GetStartCount(), 1);
  const List<VelmoBase::ConnectTask> tasks = loaded.GetConnectTasks();
  ASSERT_EQ(tasks.Count(), 2);
  // A task without a body and one with an empty body stay different after loading.
  EXPECT_TRUE(tasks[0].send_.IsNull());
  EXPECT_EQ(tasks[0].countMax_, 3);
  EXPECT_EQ(tasks[1].send_.Length(), 0);
  loaded.Off(0x2);
  // LoadGame brings in the upper half only: 0x3 without 0x2 is 0x1, and with 0x200000 it makes
  // 0x200001. NewGame then clears the upper half and leaves 0x1.
  loaded.LoadGame(game);
  EXPECT_EQ(loaded.GetFlag(), 0x200001);
  EXPECT_TRUE(loaded.IsGamePlaying());
  loaded.NewGame(false);
  EXPECT_EQ(loaded.GetFlag(), 0x1);

  // An older block has no second reserved number; a cut one fails.
  Bytes older = FromHex("00 00 00 00 00 00 00 00 00 01 00 00 00 05 00 00 00 00 00 00 00 00 00 00 00 07 00 00 00 00 00 00");
  loaded.Load(older);
  EXPECT_EQ(loaded.GetStartCount(), 5);
  EXPECT_EQ(loaded.GetFlag(), 7);
  EXPECT_THROW(loaded.Load(Bytes::From(std::span(system.Data(), system.Length() - 3))), Exception);
}

TEST_F(VelmoBaseTest, TheStartProgressFollowsTheProcessesAndNeverFalls) {
  // A value of 120 shows as 50, and the later 30 does not pull the progress back.
  service.SetSystemStartProgress(120);
  EXPECT_EQ(service.GetStartProgress(), 50);
  service.SetSystemStartProgress(30);
  EXPECT_EQ(service.GetStartProgress(), 50);
  EXPECT_FALSE(service.Check(0x3));
  service.On(0x2);
  EXPECT_TRUE(service.Check(0x3));
  // An object that was constructed but never went through Init cannot be started.
  EXPECT_THROW(TestService().Start(), InvalidOperationException);
}

TEST_F(VelmoBaseTest, InitRunsOnceUntilRebootAndCountsEveryBoot) {
  service.Init(147, server.Host(), server.Host(), nullptr, VelmoBase::NETLEVEL_LOW);
  EXPECT_EQ(service.GetStartCount(), 1);
  // Has to be written before Reboot, after which Write returns an empty block.
  const Bytes saved = service.Write();
  service.Reboot();
  EXPECT_EQ(service.Write().Length(), 0);
  service.Init(147, server.Host(), server.Host(), saved, VelmoBase::NETLEVEL_LOW);
  // The saved count 1 plus this start makes 2. The boot counter grows from 1 to 2 in the same way,
  // while no second first_boot entry appears.
  EXPECT_EQ(service.GetStartCount(), 2);
  const auto counters = service.GetAccessCounters(VelmoBase::ACCESSCOUNT_COMMON);
  ASSERT_EQ(counters.Count(), 2);
  EXPECT_EQ(counters[1].value, 2);
}

}  // namespace
}  // namespace velmo
