// Moving a save to another device under a data code, and filing that code with a linked account.
#include "services/Services.h"
#include "services/Wire.h"

namespace merrow::services {
namespace {

constexpr size_t kDataCodeLength = 10;  // the game's entry takes at most 12
constexpr int kWaiting = 0;
constexpr int kTaken = 1;
constexpr int kCancelled = -1;
constexpr char kNoRecord[] = "-99";

}  // namespace

std::string Services::Migration(const Call& call) {
  const std::string mode = call.Param("mode");
  if (mode == "start") {
    const ServiceData::Account& account = AccountOf(call);
    std::string code = NewCode(kDataCodeLength);
    data.migrations[code] = {call.body.value_or(""), kWaiting, account.userId, NowMs() / 1000};
    return Ok(code);
  }
  const auto found = data.migrations.find(call.Param("pw"));
  if (found == data.migrations.end()) throw Refusal(codes::kUnknownCode, "This data code is not valid.");
  ServiceData::Migration& migration = found->second;
  if (mode == "read") {
    if (migration.state == kCancelled) throw Refusal(codes::kUnknownCode, "This data code has been cancelled.");
    return Ok(migration.data);
  }
  if (mode == "complete") {
    migration.state = kTaken;
  } else if (mode == "cancel") {
    if (call.UserId() != migration.userId) throw Refusal(codes::kForbidden, "Only the sending device can cancel.");
    migration.state = kCancelled;
  } else if (mode == "check") {
    const bool owner = call.Param("back_userid") == migration.userId;
    return Ok(std::to_string(owner ? migration.seconds : 0));
  } else if (mode != "state") {
    throw Refusal(codes::kMalformed, "Unknown mode.");
  }
  return Ok(std::to_string(migration.state));
}

// The body is the user object id that the account site gave; a record is "user id,data code,seconds".
std::string Services::AccountMigration(const Call& call) {
  const std::string objectId = call.body.value_or("");
  if (!IsObjectId(objectId)) throw Refusal(codes::kForbidden, "This account is not linked.");
  const std::string mode = call.Param("mode");
  if (mode == "start") {
    const std::string code = call.Param("pw");
    if (!data.migrations.contains(code)) throw Refusal(codes::kUnknownCode, "This data code is not valid.");
    data.accountMigrations[objectId] = {call.UserId(), code, NowMs() / 1000};
    return Ok("1");
  }
  if (mode != "read") throw Refusal(codes::kMalformed, "Unknown mode.");
  const auto found = data.accountMigrations.find(objectId);
  if (found == data.accountMigrations.end()) return Ok(kNoRecord);
  const ServiceData::AccountMigration& record = found->second;
  return Ok(record.userId + "," + record.code + "," + std::to_string(record.seconds));
}

}  // namespace merrow::services
