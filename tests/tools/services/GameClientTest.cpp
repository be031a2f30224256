#include <gtest/gtest.h>

#include "framework/base/VelmoException.h"
#include "framework/services/Http.h"
#include "framework/services/VelmoBase.h"
#include "services/Wire.h"
#include "support/ScopedConfig.h"
#include "support/ServiceStandIn.h"

namespace velmo {
namespace {

std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// The game's own transport and the stand-in agree on the scrambled query, the digests, the time stamp and the marker.
TEST(GameClientTest, TheGamesRequestsPassTheStandInsChecks) {
  ScopedConfig config;
  Config::HTTPS = false;
  ServiceStandIn services;
  const String host = String::FromUtf8(services.BaseUrl());

  const std::string time = Text(VelmoBase::SConnect(host, u"time.php", nullptr));
  EXPECT_FALSE(time.empty());
  EXPECT_EQ(time.find_first_not_of("0123456789"), std::string::npos) << time;

  // A posted body passes its digest and marker checks and reaches the account check, where nobody is logged in.
  EXPECT_THROW(VelmoBase::SConnect(host, u"gamedata.php&mode=num", Bytes::From(std::string("body"))), VelmoException);
  EXPECT_EQ(Http::GetErrorCode(), merrow::services::codes::kNotLoggedIn);
  const std::optional<merrow::services::Call> call = services->Last("gamedata.php");
  ASSERT_TRUE(call);
  EXPECT_TRUE(call->scrambled);
  EXPECT_EQ(call->Param("mode"), "num");
  EXPECT_EQ(call->body, "body");
}

}  // namespace
}  // namespace velmo
