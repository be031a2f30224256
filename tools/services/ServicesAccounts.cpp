// Login, counters, gifts, time, version, scores and the other small requests of the product service.
#include <algorithm>

#include "services/Services.h"
#include "services/Wire.h"

namespace merrow::services {
namespace {

constexpr int kRankingRanges = 4;  // today, week, month, all time
constexpr size_t kRankingPageRows = 10;

// "boot+1,err-2": each name with its signed change.
std::vector<std::pair<std::string, int64_t>> ParseCounts(std::string_view values) {
  std::vector<std::pair<std::string, int64_t>> counts;
  for (const std::string& item : Split(values, ',')) {
    // The last sign separates name and change, so a name may itself hold one: "a-b+3" adds 3 to
    // "a-b". A sign in first place would leave the name empty and is refused.
    const size_t sign = item.find_last_of("+-");
    const auto change = sign == std::string::npos || sign == 0 ? std::nullopt : ParseNumber(item.substr(sign + 1));
    if (!change) throw Refusal(codes::kMalformed, "A counter is not a name and a signed number.");
    counts.emplace_back(item.substr(0, sign), item[sign] == '-' ? -*change : *change);
  }
  return counts;
}

void AddCounts(std::map<std::string, int64_t>& counters, std::string_view values) {
  // The whole list is parsed before the first counter changes, so a malformed item leaves them all
  // as they were. A new name starts from 0.
  for (const auto& [name, change] : ParseCounts(values)) counters[name] += change;
}

// Whoever sent a score: the user id of the standard query, else "uid", else one shared guest.
std::string ScorerOf(const Call& call) {
  if (!call.UserId().empty()) return call.UserId();
  return call.Has("uid") ? call.Param("uid") : "guest";
}

}  // namespace

std::string Services::Login(const Call& call) {
  std::string userId = call.UserId();
  // An unknown id is not adopted: the player gets the next free number, and the reply tells which.
  // With the starting values, the first login receives user id 100001 and friend id 700001.
  if (userId.empty() || !data.accounts.contains(userId)) {
    userId = std::to_string(data.nextUserId++);
    data.accounts[userId] = {.userId = userId, .friendId = data.nextFriendId++};
  }
  ServiceData::Account& account = data.accounts[userId];
  account.country = call.Param("c");
  std::vector<std::string> lines = {std::to_string(data.latestVersion), std::to_string(NowMs()), userId,
                                    std::to_string(account.friendId), std::to_string(data.packageId)};
  if (!data.loginArguments.empty()) {
    lines.emplace_back();
    lines.push_back(Join(data.loginArguments, ","));
  }
  return Ok(Join(lines, "\n"));
}

std::string Services::Counter(const Call& call) {
  // These counters belong to no player, so no login is required, unlike in UserCounter.
  AddCounts(data.commonCounters, call.Param("values"));
  return Ok();
}

std::string Services::UserCounter(const Call& call) {
  AddCounts(AccountOf(call).counters, call.Param("values"));
  return Ok();
}

std::string Services::Gift(const Call& call) {
  const ServiceData::Account& account = AccountOf(call);
  const auto gift = data.gifts.find(call.Param("pw"));
  if (gift == data.gifts.end()) throw Refusal(codes::kUnknownCode, "This code is not valid.");
  // The insertion is both test and record: it reports false when the id was already in the set. An
  // unknown code and a used one share an error code and differ only in the message.
  if (!gift->second.redeemedBy.insert(account.userId).second) {
    throw Refusal(codes::kUnknownCode, "This code has already been used.");
  }
  return Ok(Join(gift->second.lines, "\n"));
}

std::string Services::Time(const Call&) { return Ok(std::to_string(NowMs())); }

std::string Services::Version(const Call&) { return Ok(std::to_string(data.latestVersion)); }

// Line 0: place and number of players for each range; line 1: the best score held. Every range ranks alike here.
std::string Services::RegistScore(const Call& call) {
  std::map<std::string, int64_t>& board = data.scores[call.Param("m")];
  // Creates the scorer's entry if there is none, so the number of players below includes this one.
  int64_t& best = board[ScorerOf(call)];
  best = std::max(best, call.Number("s"));
  // Only strictly higher scores count, so equal scores share a place. With 50, 40 and 40 on the
  // board, either player with 40 gets "2|3", written once for each range.
  const auto higher = std::ranges::count_if(board, [&](const auto& entry) { return entry.second > best; });
  const std::string place = std::to_string(higher + 1) + "|" + std::to_string(board.size());
  return Ok(Join(std::vector<std::string>(kRankingRanges, place), ",") + "\n" + std::to_string(best));
}

// Line 0: this page and the next (-1 for none); line 1: place|score|Base64 name of each row.
std::string Services::Ranking(const Call& call) {
  std::vector<std::pair<int64_t, std::string>> rows;
  for (const auto& [scorer, score] : data.scores[call.Param("m")]) rows.emplace_back(score, scorer);
  // Rows arrive in order of scorer id and the sort is stable, so ties keep that order from page to
  // page. Places here are row numbers, so tied players get different ones, unlike in RegistScore.
  std::ranges::stable_sort(rows, std::greater<>{}, &std::pair<int64_t, std::string>::first);
  const int64_t page = call.Has("p") ? call.Number("p") : 0;
  if (page < 0) throw Refusal(codes::kMalformed, "A page is negative.");
  const size_t first = static_cast<size_t>(page) * kRankingPageRows;
  std::vector<std::string> shown;
  for (size_t i = first; i < rows.size() && i < first + kRankingPageRows; ++i) {
    // A guest or an unregistered player has no nickname and appears under the scorer id.
    const auto account = data.accounts.find(rows[i].second);
    const std::string name = account != data.accounts.end() && !account->second.friendName.empty()
                                 ? account->second.friendName
                                 : rows[i].second;
    // Base64 contains neither "|" nor ",", so a nickname cannot break the row apart.
    shown.push_back(std::to_string(i + 1) + "|" + std::to_string(rows[i].first) + "|" + Base64Encode(name));
  }
  // With 25 rows, page 1 starts at row 10 and names page 2 as the next, since 20 is below 25. Page
  // 2 shows places 21 to 25 and gives -1. A page past the end has no rows and also gives -1.
  const int64_t next = first + kRankingPageRows < rows.size() ? page + 1 : -1;
  return Ok(std::to_string(page) + "," + std::to_string(next) + "\n" + Join(shown, ","));
}

std::string Services::Notification(const Call& call) {
  ServiceData::Account& account = AccountOf(call);
  const std::string mode = call.Param("mode");
  if (mode == "regist") {
    account.pushId = call.Param("gcmid");
  } else if (mode == "send") {
    // The message is only stored, with the sender taken from the account rather than from the
    // request. Its text is the body, and the addressee is not looked up.
    data.pushMessages.push_back({account.friendId, static_cast<int32_t>(call.Number("to_friendid")), call.Param("key"),
                                 call.body.value_or("")});
  } else {
    throw Refusal(codes::kMalformed, "Unknown mode.");
  }
  return Ok();
}

// The body names the account again, so that an operation cannot reach another player's account.
std::string Services::UserOperation(const Call& call) {
  ServiceData::Account& account = AccountOf(call);
  WireReader body(call.body.value_or(""));
  // The body holds the id as a number while the account keeps it as text, so they are compared in
  // decimal form.
  if (std::to_string(body.Int()) != account.userId) throw Refusal(codes::kForbidden, "This is not your account.");
  if (body.Left() > 0) body.Text();
  // Only the mode is noted, for whoever inspects the data; nothing else in the account changes.
  account.operations.push_back(call.Param("mode"));
  return Ok();
}

}  // namespace merrow::services
