#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace merrow::services {

/// Everything the stand-in services hold, in memory. Tests read and prepare it through StandInServices::Inspect.
/// Bytes are std::string; a game-data value is kept in the form in which the services return it.
struct ServiceData {
  struct Account {
    std::string userId;
    int32_t friendId = 0;
    std::string country;     ///< "c" of the login
    std::string friendName;  ///< the nickname; empty until registered
    int minutes = 0;         ///< play minutes, as last registered
    std::map<std::string, int64_t> counters;
    std::string pushId;
    std::vector<std::string> operations;  ///< the modes of the account operations received
  };
  struct Gift {
    std::vector<std::string> lines;
    std::set<std::string> redeemedBy;  ///< user ids; each player redeems a code once
  };
  struct PushMessage {
    int32_t from = 0, to = 0;
    std::string key, text;
  };
  struct Row {
    std::string userId;
    int32_t pid = 0;
    std::map<std::string, std::string> values;
  };
  using RowKey = std::pair<int32_t, int32_t>;  ///< friend id, number
  struct Migration {
    std::string data;
    int state = 0;  ///< 0 waiting for the new device, 1 taken, -1 cancelled
    std::string userId;
    int64_t seconds = 0;
  };
  struct AccountMigration {
    std::string userId, code;
    int64_t seconds = 0;
  };
  struct Bonus {
    int32_t gid = 1, value = 10, state = 0, installDataGid = 1001;
    std::vector<std::pair<int32_t, int32_t>> appStates;  ///< gid, flag
    int32_t result = 0;
    std::string message = "OK";
  };
  struct SupportUpload {
    std::string file;
    int index = 0;
    std::vector<std::pair<std::string, std::string>> params;
    std::string bytes;
  };
  struct LanguagePack {
    std::string version, hash, text;
  };

  // Accounts and small requests.
  std::map<std::string, Account> accounts;  ///< by user id
  int64_t nextUserId = 100001;
  int32_t nextFriendId = 700001;
  int latestVersion = 147;
  int32_t packageId = 1;
  std::vector<std::string> loginArguments;  ///< line 7 of the login reply; none when empty
  std::map<std::string, int64_t> commonCounters;
  std::map<std::string, Gift> gifts;                             ///< by code
  std::map<std::string, std::map<std::string, int64_t>> scores;  ///< by "m", then by user id: the best score
  std::vector<PushMessage> pushMessages;
  std::optional<int64_t> fixedTime;  ///< ms since 1970 that time.php and every stamp use; else the real clock

  // Game data, by table, then by friend id and number.
  std::map<std::string, std::map<RowKey, Row>> tables;

  // Friends: requests (from, to) and friendships (lower id, higher id).
  std::set<std::pair<int32_t, int32_t>> friendRequests;
  std::set<std::pair<int32_t, int32_t>> friendships;

  // Migration by data code, and the codes filed with linked accounts, by user object id.
  std::map<std::string, Migration> migrations;
  std::map<std::string, AccountMigration> accountMigrations;

  // The account site: install keys linked on its login page, and ranking values posted.
  std::map<std::string, std::string> linkedKeys;  ///< install key to user object id
  int nextObjectId = 1;
  std::vector<std::vector<std::string>> rankPosts;

  // Install bonus: one-time codes handed out and not yet paid, and what each pays.
  std::set<std::string> bonusCodes;
  /// The one-time code to hand out next instead of a new one, as a real server might word it.
  std::string nextBonusCode;
  Bonus bonus;

  // Save backups by user id, and the host that server.php names (empty: this one).
  std::map<std::string, std::string> backups;
  std::string backupHost;

  // Support: uploaded pieces in order of arrival, and files prepared for download ("CODE.bin").
  std::vector<SupportUpload> supportUploads;
  std::map<std::string, std::string> supportFiles;

  // The common server: language packs uploaded by file name, pack libraries by language, line-up, app list, news.
  std::map<std::string, LanguagePack> languagePacks;
  std::map<std::string, std::vector<std::string>> languageLibraries;
  std::string lineupList, lineupStamp;
  std::map<std::string, std::string> lineupImages;
  int32_t appListDate = 0;
  std::string appListTable;
  std::map<std::string, std::string> news;  ///< by language code without "-"; "" answers every other
  std::map<std::string, std::string> newsImages;

  // Plain files by path, such as a language pack to download: "/packs/fr.csv".
  std::map<std::string, std::string> files;
};

}  // namespace merrow::services
