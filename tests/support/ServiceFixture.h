#pragma once

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

#include "framework/base/URLEncoder.h"
#include "framework/services/VelmoBase.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/LoopbackServer.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"
#include "support/TestService.h"

namespace velmo {

// A service object initialised against a loopback server, whose replies the test scripts by CGI.
class ServiceFixture : public testing::Test {
 protected:
  void SetUp() override {
    Config::HTTPS = false;
    server.Serve([this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(repliesLock_);
      for (const auto& [cgi, reply] : replies_) {
        if (request.path.ends_with("/" + cgi)) return response.set_content(reply, "text/plain");
      }
      response.set_content("NG\n1\nunknown", "text/plain");
    });
    service.Init(147, server.Host(), server.Host(), nullptr, VelmoBase::NETLEVEL_LOW);
  }

  void Reply(const std::string& cgi, const std::string& reply) {
    const std::lock_guard lock(repliesLock_);
    replies_[cgi] = reply;
  }
  // The plain query of the first request to the CGI.
  std::string ValuesOf(const std::string& cgi) {
    for (const httplib::Request& request : server.Received()) {
      if (!request.path.ends_with(cgi)) continue;
      const String scrambled = URLEncoder::Encode(String::FromUtf8(request.get_param_value("_1")));
      return VelmoBase::DecodeUrl(Concat(u"x?_1=", scrambled)).ToUtf8();
    }
    return "";
  }
  // Points these hosts of the settings at the loopback server until the test ends.
  void PointHosts(std::initializer_list<const char*> names) {
    std::string hosts = "[hosts]\n";
    for (const char* name : names) hosts += std::string(name) + " = \"" + server.Host().ToUtf8() + "\"\n";
    const std::string game = Files::ReadText(Files::AssetFolder() / "settings.toml").value_or("");
    Settings::Install(std::make_shared<const Settings>(game, hosts));
  }
  void TearDown() override { Settings::Install(settings_); }

  // The body of the last request to the CGI.
  std::string BodyOf(const std::string& cgi) {
    std::string body;
    for (const httplib::Request& request : server.Received()) {
      if (request.path.ends_with(cgi)) body = request.body;
    }
    return body;
  }
  int Requests(const std::string& cgi) {
    int count = 0;
    for (const httplib::Request& request : server.Received()) count += request.path.ends_with(cgi);
    return count;
  }

  TempPlayerFolder folder;
  ScopedConfig config;

 private:
  // The server's handler reads these until the server has stopped, so they are made before it and outlive it.
  std::mutex repliesLock_;
  std::map<std::string, std::string> replies_;

 protected:
  LoopbackServer server;
  TestService service;

 private:
  std::shared_ptr<const Settings> settings_ = Settings::Current();
};

}  // namespace velmo
