#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/Call.h"
#include "services/ServiceData.h"

namespace merrow::services {

/// The services' side of every request: reads it by the rules of its CGI and answers from and into ServiceData.
/// Not thread-safe; StandInServices serialises the calls.
class Services {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  Services(std::string queryKey, std::optional<uint32_t> postMarker);

  /// What goes back for one request: an HTTP status and the whole body.
  struct Reply {
    int status = 200;
    std::string bytes;
  };

  /// The reply to one request, a refusal ("NG", code, message) included. `formFields` are the fields of a multipart
  /// form, which the caller has already taken apart.
  Reply Respond(std::string_view target, bool posted, std::string body, std::string_view contentType,
                const Fields& formFields = {});

  /// How many requests reached a CGI (by its file name, such as "login.php"), and the last of them.
  int Count(std::string_view cgi) const;
  std::optional<Call> Last(std::string_view cgi) const;

  /// ms since 1970: the fixed time when one is set, else the real clock.
  int64_t NowMs() const;

  ServiceData data;

 private:
  using Answer = std::string (Services::*)(const Call&);
  struct Handler {
    std::string_view cgi;
    Route route;
    Answer answer;
    std::string_view pageKey;  ///< A query holding this key makes the request a page of the same name.
  };
  static const Handler* FindHandler(std::string_view cgi);
  Reply Respond(std::string_view target, bool posted, std::string body, std::string_view contentType,
                const Fields& formFields, bool inBatch);

  ServiceData::Account& AccountOf(const Call& call);
  /// A fresh code of capitals and digits for a migration, a bonus or a linked account.
  std::string NewCode(size_t length);
  bool IsObjectId(std::string_view objectId) const;
  ServiceData::Account* AccountByFriendId(int32_t friendId);

  // Accounts, counters and small requests.
  std::string Login(const Call& call);
  std::string Counter(const Call& call);
  std::string UserCounter(const Call& call);
  std::string Gift(const Call& call);
  std::string Time(const Call& call);
  std::string Version(const Call& call);
  std::string RegistScore(const Call& call);
  std::string Ranking(const Call& call);
  std::string Notification(const Call& call);
  std::string UserOperation(const Call& call);
  std::string Batch(const Call& call);
  // Game data.
  std::string GameData(const Call& call);
  // Friends.
  std::string RegistFriend(const Call& call);
  std::string FriendGet(const Call& call);
  std::string FriendSearch(const Call& call);
  std::string FriendApply(const Call& call);
  std::string FriendApprove(const Call& call);
  std::string FriendRefuse(const Call& call);
  std::string FriendRandom(const Call& call);
  // Migration.
  std::string Migration(const Call& call);
  std::string AccountMigration(const Call& call);
  // The account site and the install bonus.
  std::string Encrypt(const Call& call);
  std::string UserObjectId(const Call& call);
  std::string LoginPage(const Call& call);
  std::string Page(const Call& call);
  std::string RankData(const Call& call);
  std::string OneTimePassword(const Call& call);
  std::string InstallBonus(const Call& call);
  // The common server's content.
  std::string LanguagePack(const Call& call);
  std::string Lineup(const Call& call);
  std::string AppList(const Call& call);
  std::string News(const Call& call);
  std::string NewsImage(const Call& call);
  // Support and backups.
  std::string Support(const Call& call);
  std::string BackupServer(const Call& call);
  std::string BackupSet(const Call& call);

  std::string queryKey_;
  std::optional<uint32_t> postMarker_;
  std::map<std::string, std::pair<int, Call>, std::less<>> calls_;
  std::mt19937 random_;
};

/// "OK", a line end and the data.
std::string Ok(std::string_view data = {});
/// "OK", a line end and each part with its 4-byte big-endian length.
std::string OkParts(const std::vector<std::string>& parts);
/// "NG", a line end, the code and the message, in which "|" breaks a line.
std::string Ng(int code, std::string_view message);

}  // namespace merrow::services
