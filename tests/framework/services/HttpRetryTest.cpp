#include <gtest/gtest.h>

#include <thread>

#include "framework/services/Http.h"
#include "support/AppFixture.h"
#include "support/PanelPlayer.h"
#include "support/ServiceStandIn.h"

namespace velmo {
namespace {

// The player is asked whether to try a failed connection again, in the game's own dialog.
class HttpRetryTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // A request this thread made earlier would answer for its own error rather than the worker's.
    Http::ForgetFinished();
    Config::HTTPS = false;
    Http::IsRetryEnable = true;
    services->Inspect([](auto& s) { s.data.files["/packs/fr.csv"] = "bonjour"; });
    services->RefuseConnections();
  }
  void TearDown() override {
    Http::IsRetryEnable = false;
    AppFixture::TearDown();
  }

  // Asks for the time on a worker while the frames go on; answers what the request ended in.
  std::string AskOnWorker() {
    std::atomic<bool> done = false;
    std::string outcome;
    std::thread worker([&] {
      try {
        const Bytes reply = Http::Connect(Concat(String::FromUtf8(services.BaseUrl()), u"packs/fr.csv"), nullptr, false);
        outcome = std::string(reply.begin(), reply.end());
      } catch (const Exception&) {
        outcome = "failed";
      }
      done = true;
    });
    StepUntil([&] { return done.load(); });
    worker.join();
    return outcome;
  }

  ServiceStandIn services;
  PanelPlayer player{window};
};

TEST_F(HttpRetryTest, AcceptingTheOfferTriesAgain) {
  player.Then([&](const Panel&) { services->AcceptConnections(); }).Clicks(1);
  EXPECT_EQ(AskOnWorker(), "bonjour");
  EXPECT_TRUE(player.IsDone());
}

TEST_F(HttpRetryTest, DecliningTheOfferRaisesTheFailure) {
  player.Clicks(0);
  EXPECT_EQ(AskOnWorker(), "failed");
  EXPECT_TRUE(player.IsDone());
  EXPECT_EQ(Http::GetErrorCode(), HttpObject::HTTP_NG);
}

}  // namespace
}  // namespace velmo
