/*
 * Routes each request to the member function that answers it and wraps the result as a Reply.
 * Respond finds the handler by the path's last piece, lets DecodeCall check the request by that
 * handler's route, records the call and then runs the answer. Answers work on the shared
 * ServiceData and report failure by throwing a Refusal, which Respond turns into an "NG" body.
 * Batch feeds its commands back through the same path, so they are recorded like single requests.
 */
#include "services/Services.h"

#include <algorithm>
#include <chrono>

#include "services/Wire.h"

namespace merrow::services {
namespace {

constexpr int kNotFound = 404;

bool QueryHoldsKey(std::string_view query, std::string_view key) {
  for (const auto& [name, value] : ParseQuery(query)) {
    if (name == key) return true;
  }
  return false;
}

// A batch command carries its whole URL; what follows the host is the request.
std::string_view TargetOf(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return url;
  // Adding 3 steps over "://", so the slash found is the first one after the host. A URL that ends
  // with its host asks for "/".
  const size_t path = url.find('/', scheme + 3);
  return path == std::string_view::npos ? std::string_view("/") : url.substr(path);
}

}  // namespace

std::string Ok(std::string_view data) { return "OK\n" + std::string(data); }

std::string OkParts(const std::vector<std::string>& parts) {
  WireWriter writer;
  writer.Raw("OK\n");
  for (const std::string& part : parts) writer.Bytes(part);
  return writer.Result();
}

std::string Ng(int code, std::string_view message) {
  return "NG\n" + std::to_string(code) + "\n" + std::string(message);
}

Services::Services(std::string queryKey, std::optional<uint32_t> postMarker)
    : queryKey_(std::move(queryKey)), postMarker_(postMarker) {}

const Services::Handler* Services::FindHandler(std::string_view cgi) {
  // An entry without a page key gets an empty one, which Respond takes to mean that the CGI has no
  // page form. The table is static, so the pointer returned stays valid.
  static const Handler kHandlers[] = {
      // The product's CGIs.
      {"login.php", Route::Service, &Services::Login},
      {"counter.php", Route::Service, &Services::Counter},
      {"user_counter.php", Route::Service, &Services::UserCounter},
      {"gift.php", Route::Service, &Services::Gift},
      {"time.php", Route::Service, &Services::Time},
      {"version.php", Route::Service, &Services::Version},
      {"regist_score.php", Route::Plain, &Services::RegistScore},
      {"ranking.php", Route::Plain, &Services::Ranking, "keyword1"},
      {"notification.php", Route::Service, &Services::Notification},
      {"user_operation.php", Route::Service, &Services::UserOperation},
      {"batch.php", Route::Service, &Services::Batch},
      {"gamedata.php", Route::Service, &Services::GameData},
      {"migration.php", Route::Service, &Services::Migration},
      {"regist_friend.php", Route::Service, &Services::RegistFriend},
      {"friend_get.php", Route::Service, &Services::FriendGet},
      {"friend_search.php", Route::Service, &Services::FriendSearch},
      {"friend_apply.php", Route::Service, &Services::FriendApply},
      {"friend_approve.php", Route::Service, &Services::FriendApprove},
      {"friend_refuse.php", Route::Service, &Services::FriendRefuse},
      {"friend_random.php", Route::Service, &Services::FriendRandom},
      {"server.php", Route::Service, &Services::BackupServer},
      {"savedata.php", Route::Service, &Services::BackupSet},
      {"save.php", Route::Plain, &Services::Support},
      {"save_debug.php", Route::Plain, &Services::Support},
      // The common server.
      {"langpack.php", Route::Service, &Services::LanguagePack, "file"},
      {"lineup.php", Route::Service, &Services::Lineup},
      {"appli.php", Route::Service, &Services::AppList},
      {"getNews.php", Route::Service, &Services::News},
      {"getImgData.php", Route::Plain, &Services::NewsImage},
      // The account site.
      {"velmogame_migration.php", Route::Service, &Services::AccountMigration},
      {"oneTimePassword.php", Route::Service, &Services::OneTimePassword},
      {"getBonus.php", Route::Service, &Services::InstallBonus},
      {"getEncKeyOpenSSL.php", Route::Page, &Services::Encrypt},
      {"getUsrObjId.php", Route::Page, &Services::UserObjectId},
      {"accessRankData.php", Route::Page, &Services::RankData},
      {"login.html", Route::Page, &Services::LoginPage},
      {"mypage.php", Route::Page, &Services::Page},
      {"friend_find.php", Route::Page, &Services::Page},
      {"installList.php", Route::Page, &Services::Page},
      {"retSetRanking.php", Route::Page, &Services::Page},
      {"scoreRanking.php", Route::Page, &Services::Page},
  };
  for (const Handler& handler : kHandlers) {
    if (handler.cgi == cgi) return &handler;
  }
  return nullptr;
}

Services::Reply Services::Respond(std::string_view target, bool posted, std::string body, std::string_view contentType,
                                  const Fields& formFields) {
  // A request from outside is never part of a batch; only Batch passes true, which waives the time
  // stamp and the marker.
  return Respond(target, posted, std::move(body), contentType, formFields, false);
}

Services::Reply Services::Respond(std::string_view target, bool posted, std::string body, std::string_view contentType,
                                  const Fields& formFields, bool inBatch) {
  const size_t question = std::min(target.find('?'), target.size());
  const std::string_view path = target.substr(0, question);
  const Handler* handler = FindHandler(path.substr(path.rfind('/') + 1));
  // The route must be known before decoding, so the page key is looked for in the plain query
  // alone. A "ranking.php" with "keyword1" is thus read as a page and needs no time stamp, while
  // one without it goes to Ranking.
  const bool page = handler && !handler->pageKey.empty() &&
                    QueryHoldsKey(target.substr(std::min(question + 1, target.size())), handler->pageKey);
  // Unknown names are read as pages too, so that plain files can be fetched without the
  // transport's extras.
  const Route route = !handler || page ? Route::Page : handler->route;
  try {
    Call call = DecodeCall(target, posted, std::move(body), contentType, {queryKey_, postMarker_, route, inBatch});
    call.params.insert(call.params.end(), formFields.begin(), formFields.end());
    // Recorded after decoding but before answering: a request that DecodeCall refuses is not
    // counted, while one that its handler refuses is. Names without a handler are counted as well.
    auto& [count, last] = calls_[call.cgi];
    ++count;
    last = call;
    if (page) return {200, Page(call)};
    if (handler) return {200, (this->*handler->answer)(call)};
    // Files are looked up by the whole decoded path, and only when no handler has the name.
    if (const auto file = data.files.find(call.path); file != data.files.end()) return {200, file->second};
    return {kNotFound, Ng(codes::kUnknownCgi, "No such page: " + call.path)};
  } catch (const Refusal& refusal) {
    // A refusal is a normal reply of the protocol, so its status stays 200 and the code travels in
    // the body.
    return {200, Ng(refusal.code, refusal.what())};
  }
}

int Services::Count(std::string_view cgi) const {
  const auto found = calls_.find(cgi);
  // The lookup uses find, since operator[] would add an entry for a name that was never requested.
  return found == calls_.end() ? 0 : found->second.first;
}

std::optional<Call> Services::Last(std::string_view cgi) const {
  const auto found = calls_.find(cgi);
  if (found == calls_.end()) return std::nullopt;
  return found->second.second;
}

int64_t Services::NowMs() const {
  if (data.fixedTime) return *data.fixedTime;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

ServiceData::Account& Services::AccountOf(const Call& call) {
  // The reference returned points into the map, so changes made through it are kept; it stays
  // valid while other accounts are added.
  const auto found = data.accounts.find(call.UserId());
  if (call.UserId().empty() || found == data.accounts.end()) {
    throw Refusal(codes::kNotLoggedIn, "Please log in again.");
  }
  return found->second;
}

std::string Services::NewCode(size_t length) {
  static constexpr std::string_view kDigits = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // none that reads as another
  std::string code;
  // The alphabet has 32 characters, a divisor of the generator's range, so the remainder favours
  // none of them. The constructor gives random_ no seed, so new Services objects start from the
  // same sequence.
  for (size_t i = 0; i < length; ++i) code += kDigits[random_() % kDigits.size()];
  return code;
}

bool Services::IsObjectId(std::string_view objectId) const {
  // The map runs from install key to object id, so an id has to be searched for among the values.
  return std::ranges::any_of(data.linkedKeys, [&](const auto& link) { return link.second == objectId; });
}

ServiceData::Account* Services::AccountByFriendId(int32_t friendId) {
  // Accounts are keyed by user id, so this walks through them; null means that nobody has the
  // friend id.
  for (auto& [userId, account] : data.accounts) {
    if (account.friendId == friendId) return &account;
  }
  return nullptr;
}

// Each command runs as if it had been sent alone, and its whole reply becomes one part.
std::string Services::Batch(const Call& call) {
  WireReader reader(call.body.value_or(""));
  const int32_t count = reader.Int();
  // A command takes at least 8 bytes, a 4-byte length each for its URL and its body. With 20 bytes
  // left, a count of 3 is refused because 20 / 8 is 2, before the loop trusts the count.
  if (count < 0 || static_cast<size_t>(count) > reader.Left() / 8) throw Refusal(codes::kMalformed, "Bad count.");
  std::vector<std::pair<std::string, std::optional<std::string>>> commands;
  for (int32_t i = 0; i < count; ++i) {
    // Read in its own statement because the order in which function arguments are evaluated is not
    // fixed, and the URL must leave the reader before the body.
    std::string url = reader.Text();
    commands.emplace_back(std::move(url), reader.Bytes());
  }
  std::vector<std::string> replies;
  // Runs only once all commands have been read. Respond catches a command's Refusal, so its part
  // holds the "NG" text and the later commands still run. Only the bytes are kept; a command's
  // HTTP status is dropped.
  for (auto& [url, body] : commands) {
    replies.push_back(Respond(TargetOf(url), body.has_value(), body.value_or(""), "", {}, true).bytes);
  }
  return OkParts(replies);
}

}  // namespace merrow::services
