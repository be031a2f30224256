#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "framework/base/URLDecoder.h"
#include "framework/base/VelmoException.h"
#include "framework/data/Base64.h"
#include "framework/data/Encrypter.h"
#include "framework/services/Http.h"
#include "framework/services/VelmoBase.h"
#include "platform/Settings.h"
#include "support/ScopedConfig.h"

namespace velmo {
namespace {

using namespace std::string_literals;

std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// A server on a loopback port that answers everything with `reply`.
class HttpTest : public testing::Test {
 protected:
  void SetUp() override {
    Config::DEBUG = Config::PRINT = Config::HTTPS = false;
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(lock_);
      received_ = request;
      response.set_content(reply_, "application/octet-stream");
    };
    server_.Get(".*", answer).Post(".*", answer);
    host = Concat(u"http://127.0.0.1:", server_.bind_to_any_port("127.0.0.1"), u"/");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  void TearDown() override { StopServer(); }

  void StopServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  void Reply(std::string reply) {
    const std::lock_guard lock(lock_);
    reply_ = std::move(reply);
  }
  httplib::Request Received() {
    const std::lock_guard lock(lock_);
    return received_;
  }

  ScopedConfig config;
  String host;

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex lock_;
  std::string reply_;
  httplib::Request received_;
};

TEST_F(HttpTest, CutsAnAcceptedReplyIntoItsParts) {
  Reply("OK\n\0\0\0\3abc\0\0\0\0"s);
  const Array<Bytes> parts = Http::Connect(host, nullptr, true, true);
  ASSERT_EQ(parts.Length(), 2);
  EXPECT_EQ(Text(parts[0]), "abc");
  EXPECT_EQ(Text(parts[1]), "");
  EXPECT_EQ(Received().get_param_value("_ts").size(), 14u);
}

TEST_F(HttpTest, ARefusalLeavesItsCodeAndText) {
  Reply("NG\n5\nSorry|again");
  EXPECT_THROW(Http::Connect(host, nullptr, true), VelmoException);
  EXPECT_EQ(Http::GetErrorCode(), 5);
  EXPECT_EQ(Http::GetErrorText(), u"Sorry\nagain");
}

TEST_F(HttpTest, BadRepliesAndADeadServerFail) {
  for (const std::string& reply : {""s, "O"s, "<html>"s, "OK\n\x7F\xFF\xFF\xFFshort"s, "OK\n\xFF\xFF\xFF\xF0"s}) {
    Reply(reply);
    EXPECT_THROW(Http::Connect(host, nullptr, true, true), Exception) << reply;
    EXPECT_EQ(Http::GetErrorCode(), HttpObject::HTTP_NG) << reply;
  }
  StopServer();
  EXPECT_THROW(Http::Connect(host, nullptr, false), IOException);
  EXPECT_THROW(Http::Connect(u"file:///etc/passwd", nullptr, false), IOException);
}

TEST_F(HttpTest, AServiceRequestScramblesItsQueryAndNeedsAHost) {
  Reply("OK\n");
  VelmoBase::SConnect(host, u"gamedata.php&mode=num", Bytes::From("body"s));
  const httplib::Request request = Received();
  EXPECT_EQ(request.path, Concat(u"/android/gm", Config::PID, u"/cgi/gamedata.php").ToUtf8());
  EXPECT_EQ(request.get_param_value("_3"), "841a2d689ad86bd1611447453c22c6fc");
  const Bytes query = Base64::Decode(String::FromUtf8(request.get_param_value("_1")));
  Encrypter::Decode(query, Bytes::From(Settings::Current()->Text("service.query_key")));
  EXPECT_TRUE(Text(query).starts_with("mode=num&pid=")) << Text(query);

  EXPECT_THROW(VelmoBase::GetInstance().ConnectGift(u"code"), IOException);
}

}  // namespace
}  // namespace velmo
