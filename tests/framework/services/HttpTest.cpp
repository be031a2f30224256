#include <gtest/gtest.h>

#include <thread>

#include "framework/base/JThread.h"
#include "framework/base/VelmoException.h"
#include "framework/data/Base64.h"
#include "framework/data/Encrypter.h"
#include "framework/services/Http.h"
#include "framework/services/VelmoBase.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "support/LanguageFixture.h"
#include "support/LoopbackServer.h"
#include "support/ScopedConfig.h"
#include "support/ServiceThreads.h"

namespace velmo {
namespace {

using namespace std::string_literals;

std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

class HttpTest : public testing::Test {
 protected:
  // Each test starts with no entries, as a game does, so that no earlier test's request answers for its thread.
  void SetUp() override {
    Config::HTTPS = false;
    Http::ForgetFinished();
  }
  void TearDown() override { release = true; }

  // Holds back the replies of a stalled server until the test ends.
  void Stall() {
    server.Serve([this](const httplib::Request&, httplib::Response&) {
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
  }

  std::atomic<bool> release = false;
  ScopedConfig config;
  LoopbackServer server;
};

struct ReplyCase {
  std::string reply;
  bool check, split;
  std::vector<std::string> parts;  // Of an accepted reply.
};

TEST_F(HttpTest, AnAcceptedReplyIsCutIntoItsParts) {
  const ReplyCase cases[] = {
      {"", false, false, {""}},
      {"", false, true, {}},
      {"OK", true, false, {""}},
      {"OK", true, true, {}},
      {"OK\n", true, true, {}},
      {"OK\n\0\0\0\3abc\0\0\0\0"s, true, true, {"abc", ""}},
      {"OK\nwhole", true, false, {"whole"}},
      {"raw\0data"s, false, false, {"raw\0data"s}},
  };
  for (const ReplyCase& c : cases) {
    server.Reply(c.reply);
    const Array<Bytes> parts = Http::Connect(server.Host(), nullptr, c.check, c.split);
    ASSERT_EQ(parts.Length(), int(c.parts.size())) << c.reply;
    for (int i = 0; i < parts.Length(); ++i) EXPECT_EQ(Text(parts[i]), c.parts[i]) << c.reply;
    EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_OK);
  }
}

TEST_F(HttpTest, ARefusalLeavesItsCodeItsTextAndTheWholeReply) {
  const ScopedLanguage japanese("ja", "JP");
  server.Reply("NG\n5\nSorry|again");
  EXPECT_THROW(Http::Connect(server.Host(), nullptr, true), VelmoException);
  EXPECT_EQ(Http::GetErrorCode(), 5);
  EXPECT_EQ(Http::GetErrorText(), u"Sorry\nagain");
  EXPECT_EQ(Http::GetErrorText2(), u"NG\n5\nSorry|again");
  EXPECT_TRUE(Http::GetErrorUrl().StartsWith(server.Host())) << Http::GetErrorUrl().ToUtf8();

  server.Reply("NG\n<b>busy</b>\nnow");
  EXPECT_THROW(Http::Connect(server.Host(), nullptr, true), VelmoException);
  EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG);
  EXPECT_EQ(Http::GetErrorText(), u"(b)busy(/b) now");

  EXPECT_EQ(Http::PopErrorCode(), Http::HTTP_NG);
  EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_OK);
  Http::PopErrorText();
  EXPECT_EQ(Http::GetErrorText(), u"通信を許可し電波状況<br>を確認して下さい");
}

TEST_F(HttpTest, ShortTruncatedAndGarbageRepliesFail) {
  for (const std::string& reply :
       {""s, "O"s, "<html>"s, "OK\n\x7F\xFF\xFF\xFFshort"s, "OK\n\0\0\0\5abc"s, "OK\n\0\0"s}) {
    server.Reply(reply);
    EXPECT_THROW(Http::Connect(server.Host(), nullptr, true, true), Exception) << reply;
    EXPECT_EQ(Http::GetErrorCode(), HttpObject::HTTP_NG) << reply;
  }
}

TEST_F(HttpTest, AnOversizedReplyFailsAsAnError) {
  server.Reply("OK\n" + std::string((64 << 20) + 16, 'x'));
  try {
    Http::Connect(server.Host(), nullptr, true);
    ADD_FAILURE() << "a reply larger than any service sends was taken";
  } catch (const IOException& error) {
    EXPECT_EQ(error.Message(), u"reply too large");
  }
  EXPECT_EQ(Http::GetErrorCode(), HttpObject::HTTP_NG);
}

TEST_F(HttpTest, ARefusedConnectionAndAnAddressOfAnotherKindFail) {
  server.Stop();
  EXPECT_THROW(Http::Connect(server.Host(), nullptr, false), IOException);
  EXPECT_EQ(Http::GetErrorCode(), HttpObject::HTTP_NG);
  EXPECT_THROW(Http::Connect(u"file:///etc/passwd", nullptr, false), IOException);
}

TEST_F(HttpTest, WithTheNetworkOffOnlyTheScoreRequestIsAnsweredAndLocally) {
  Config::INTERNET = false;
  const Bytes score = Http::Connect(Concat(server.Host(), u"get_score.php?m=1"), nullptr, true);
  EXPECT_EQ(Text(score), "OK\n0,0");
  try {
    Http::Connect(server.Host(), nullptr, false);
    ADD_FAILURE();
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), u"インターネット通信は無効です！。Config.INTERNETを確認してください。");
  }
  EXPECT_EQ(Http::GetErrorCode(), HttpObject::HTTP_NG);
  EXPECT_EQ(server.Count(), 0u);
}

TEST_F(HttpTest, TheTimeStampJoinsTheQueryAndABodyMakesAPostWithItsMarker) {
  server.Reply("");
  Http::Connect(Concat(server.Host(), u"a.php?x=1"), nullptr, false);
  httplib::Request request = server.Last();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.get_param_value("x"), "1");
  EXPECT_EQ(request.get_param_value("_ts").size(), 14u);

  Http::Connect(Concat(server.Host(), u"a.php"), Bytes::From("body"s), false);
  request = server.Last();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.get_param_value("_ts").size(), 14u);
  const uint32_t marker = std::stoul(Settings::Current()->Text("service.post_marker"));
  EXPECT_EQ(request.body, "body"s + char(marker >> 24) + char(marker >> 16) + char(marker >> 8) + char(marker));
}

TEST_F(HttpTest, TheSecureRewriteAppliesOnlyWithItsSwitch) {
  EXPECT_EQ(Http::GetHttpsUrl(u"http://old.test/a"), u"http://old.test/a");
  Config::HTTPS = true;
  EXPECT_EQ(Http::GetHttpsUrl(u"http://old.test/a?b=http://c"), u"https://old.test/a?b=https://c");
}

TEST_F(HttpTest, EachThreadHasAnEntryAndIdleOnesGiveWayPastTwenty) {
  server.Reply("NG\n7\nno");
  EXPECT_THROW(OnWorker([&] { return Http::Connect(server.Host(), nullptr, true); }), VelmoException);
  // A thread that never asked reads the request that finished last.
  std::thread([] { EXPECT_EQ(Http::GetErrorCode(), 7); }).join();

  // The threads stay alive, so that none takes over another's identity.
  server.Reply("");
  std::atomic<int> finished = 0;
  std::atomic<bool> letGo = false;
  std::vector<std::thread> threads;
  for (int i = 0; i < Http::kMostThreads + 5; ++i) {
    threads.emplace_back([&] {
      Http::Connect(server.Host(), nullptr, false);
      ++finished;
      while (!letGo) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
  }
  IApplication::Wait([&] { return finished == Http::kMostThreads + 5; }, 1, 0);
  EXPECT_EQ(Http::CountThreads(), Http::kMostThreads);
  letGo = true;
  for (std::thread& thread : threads) thread.join();
}

TEST_F(HttpTest, ForgettingTheFinishedRequestsDropsTheirFailuresButNotARunningOne) {
  server.Reply("NG\n7\nno");
  EXPECT_THROW(Http::Connect(server.Host(), nullptr, true), VelmoException);
  ASSERT_EQ(Http::GetErrorCode(), 7);
  Stall();
  std::thread forgetter([&] {
    while (server.Count() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Http::ForgetFinished();
    EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_OK);
    EXPECT_EQ(Http::CountThreads(), 1);
    Http::Interrupt();
  });
  EXPECT_THROW(OnWorker([&] { return Http::Connect(server.Host(), nullptr, true); }), ThreadInterruptedException);
  forgetter.join();
}

TEST_F(HttpTest, AWorkersRequestRunsItsStepsOnTheMainThreadAndCanBeInterrupted) {
  server.Reply("OK\nfine");
  EXPECT_EQ(Text(OnWorker([&] { return Http::Connect(server.Host(), nullptr, true); })), "fine");

  Stall();
  std::thread interrupter([&] {
    while (server.Count() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Http::Interrupt();
  });
  EXPECT_THROW(OnWorker([&] { return Http::Connect(server.Host(), nullptr, true); }), ThreadInterruptedException);
  interrupter.join();
  EXPECT_EQ(Http::GetErrorCode(), HttpObject::HTTP_NG);
}

// Sixty seconds unless the time-out is set otherwise.
TEST_F(HttpTest, ARequestGivesUpAfterItsTimeOutOnTheClock) {
  constexpr int64_t kShortTimeoutMillis = 1'000;
  SteppedClock& clock = SteppedClock::InstallNew();
  const ScopeGuard realClock([] {
    Clock::Install(nullptr);
    HttpObject::SetTimeoutMillis(HttpObject::kTimeoutMillis);
  });
  Stall();
  for (const int64_t timeoutMillis : {HttpObject::kTimeoutMillis, kShortTimeoutMillis}) {
    SCOPED_TRACE(timeoutMillis);
    HttpObject::SetTimeoutMillis(timeoutMillis);
    const size_t asked = server.Count();
    std::thread timer([&] {
      while (server.Count() == asked) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      clock.AdvanceMillis(timeoutMillis);
    });
    try {
      OnWorker([&] { return Http::Connect(server.Host(), nullptr, true); });
      ADD_FAILURE();
    } catch (const IOException& error) {
      EXPECT_EQ(error.Message(), u"timeout");
    } catch (const Exception& error) {
      ADD_FAILURE() << error.ToString().ToUtf8();
    }
    timer.join();
    EXPECT_EQ(Http::GetErrorCode(), HttpObject::HTTP_NG);
  }
}

TEST_F(HttpTest, AServiceRequestScramblesItsQueryAndNeedsAHost) {
  server.Reply("OK\n");
  VelmoBase::SConnect(server.Host(), u"gamedata.php&mode=num", Bytes::From("body"s));
  const httplib::Request request = server.Last();
  EXPECT_EQ(request.path, Concat(u"/android/gm", Config::PID, u"/cgi/gamedata.php").ToUtf8());
  EXPECT_EQ(request.get_param_value("_3"), "841a2d689ad86bd1611447453c22c6fc");
  const Bytes query = Base64::Decode(String::FromUtf8(request.get_param_value("_1")));
  Encrypter::Decode(query, Bytes::From(Settings::Current()->Text("service.query_key")));
  EXPECT_TRUE(Text(query).starts_with("mode=num&pid=")) << Text(query);

  EXPECT_THROW(VelmoBase::GetInstance().ConnectGift(u"code"), IOException);
}

}  // namespace
}  // namespace velmo
