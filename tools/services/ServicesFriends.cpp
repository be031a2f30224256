// The friend service: nicknames, requests, approvals and the list, in the record form "id|name|state|minutes|0".
#include <algorithm>

#include "services/Services.h"
#include "services/Wire.h"

namespace merrow::services {
namespace {

constexpr int kStateUnrelated = 0;
constexpr int kStateApply = 1;      // a request waiting for this player's answer
constexpr int kStateApplyWait = 2;  // a request of this player's, waiting for the other's
constexpr int kStateFriend = 3;

std::pair<int32_t, int32_t> Pair(int32_t a, int32_t b) { return {std::min(a, b), std::max(a, b)}; }

std::string Record(const ServiceData::Account& other, int state) {
  return std::to_string(other.friendId) + "|" + UrlEncode(other.friendName) + "|" + std::to_string(state) + "|" +
         std::to_string(other.minutes) + "|0";
}

std::string Trimmed(std::string text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// The game leaves out an empty value, so a request without a name only updates the minutes; one that names nothing
// but blanks is refused, as is a first registration without a name.
std::string Services::RegistFriend(const Call& call) {
  ServiceData::Account& account = AccountOf(call);
  if (call.Has("name")) {
    const std::string name = Trimmed(call.Param("name"));
    if (name.empty()) throw Refusal(codes::kNotRegistered, "Please enter a nickname.");
    account.friendName = name;
  } else if (account.friendName.empty()) {
    throw Refusal(codes::kNotRegistered, "Please enter a nickname.");
  }
  if (call.Has("m")) account.minutes = static_cast<int>(call.Number("m"));
  return Ok();
}

std::string Services::FriendGet(const Call& call) {
  const ServiceData::Account& self = AccountOf(call);
  std::vector<std::string> records;
  for (auto& [userId, other] : data.accounts) {
    if (other.friendId == self.friendId) continue;
    if (data.friendships.contains(Pair(self.friendId, other.friendId))) {
      records.push_back(Record(other, kStateFriend));
    } else if (data.friendRequests.contains({other.friendId, self.friendId})) {
      records.push_back(Record(other, kStateApply));
    } else if (data.friendRequests.contains({self.friendId, other.friendId})) {
      records.push_back(Record(other, kStateApplyWait));
    }
  }
  return Ok(Join(records, ","));
}

std::string Services::FriendSearch(const Call& call) {
  const ServiceData::Account& self = AccountOf(call);
  const ServiceData::Account* other = AccountByFriendId(static_cast<int32_t>(call.Number("friendid")));
  if (!other || other->friendName.empty() || other->friendId == self.friendId) return Ok();
  const int state = data.friendships.contains(Pair(self.friendId, other->friendId))  ? kStateFriend
                    : data.friendRequests.contains({other->friendId, self.friendId}) ? kStateApply
                    : data.friendRequests.contains({self.friendId, other->friendId}) ? kStateApplyWait
                                                                                     : kStateUnrelated;
  return Ok(Record(*other, state));
}

// A request to a player who has already asked this one makes them friends at once.
std::string Services::FriendApply(const Call& call) {
  const ServiceData::Account& self = AccountOf(call);
  const ServiceData::Account* other = AccountByFriendId(static_cast<int32_t>(call.Number("friendid")));
  if (self.friendName.empty()) throw Refusal(codes::kNotRegistered, "Please register a nickname first.");
  if (!other || other->friendName.empty() || other->friendId == self.friendId) {
    throw Refusal(codes::kNotRegistered, "There is no player with this ID.");
  }
  const auto friends = std::ranges::count_if(
      data.friendships, [&](const auto& pair) { return pair.first == self.friendId || pair.second == self.friendId; });
  if (friends >= call.Number("max")) throw Refusal(codes::kFriendsFull, "Your friend list is full.");
  if (data.friendRequests.erase({other->friendId, self.friendId}) > 0) {
    data.friendships.insert(Pair(self.friendId, other->friendId));
  } else if (!data.friendships.contains(Pair(self.friendId, other->friendId))) {
    data.friendRequests.insert({self.friendId, other->friendId});
  }
  return Ok();
}

std::string Services::FriendApprove(const Call& call) {
  const ServiceData::Account& self = AccountOf(call);
  const auto from = static_cast<int32_t>(call.Number("friendid"));
  if (!data.friendRequests.contains({from, self.friendId})) {
    throw Refusal(codes::kNoFriendRequest, "This request has been withdrawn.");
  }
  const int64_t most = call.Number("max");
  for (const int32_t player : {self.friendId, from}) {
    const auto friends = std::ranges::count_if(
        data.friendships, [&](const auto& pair) { return pair.first == player || pair.second == player; });
    if (friends >= most) throw Refusal(codes::kFriendsFull, "The friend list is full.");
  }
  data.friendRequests.erase({from, self.friendId});
  data.friendships.insert(Pair(self.friendId, from));
  return Ok();
}

// Refuses a request, withdraws one's own, or ends a friendship.
std::string Services::FriendRefuse(const Call& call) {
  const ServiceData::Account& self = AccountOf(call);
  const auto other = static_cast<int32_t>(call.Number("friendid"));
  data.friendRequests.erase({other, self.friendId});
  data.friendRequests.erase({self.friendId, other});
  data.friendships.erase(Pair(self.friendId, other));
  return Ok();
}

// Each call offers the next registered player who is neither oneself nor a friend yet.
std::string Services::FriendRandom(const Call& call) {
  const ServiceData::Account& self = AccountOf(call);
  std::vector<const ServiceData::Account*> strangers;
  for (const auto& [userId, other] : data.accounts) {
    if (other.friendId != self.friendId && !other.friendName.empty() &&
        !data.friendships.contains(Pair(self.friendId, other.friendId))) {
      strangers.push_back(&other);
    }
  }
  if (strangers.empty()) return Ok();
  return Ok(
      Record(*strangers[static_cast<size_t>(Count("friend_random.php") - 1) % strangers.size()], kStateUnrelated));
}

}  // namespace merrow::services
