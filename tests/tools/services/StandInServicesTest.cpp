#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/Settings.h"
#include "services/StandInServices.h"
#include "services/Wire.h"
#include "support/ServiceStandIn.h"

namespace merrow::services {
namespace {

using namespace std::string_literals;
using namespace std::chrono_literals;

// Target scrambles with this key and the fixture gives it to the services, so both sides must use
// the same one. The literal login request further down was made with it as well and does not
// follow a change here.
constexpr char kKey[] = "mHt";
constexpr uint32_t kMarker = 1297239078;  // as in settings.toml
// It begins with an ampersand, so it can be appended only to a target that already has a query.
// The services refuse a stamp of four digits as they do a missing one.
constexpr char kStamp[] = "&_ts=20261228120000";

// The marker goes after the body but is no part of its digest: Target hashes the bare body, and
// Send adds the marker afterwards.
std::string Marker() { return WireWriter().Int(static_cast<int32_t>(kMarker)).Result(); }

// The code of a refusal, or 0 for an accepted reply.
int CodeOf(const std::string& reply) {
  if (reply.starts_with("OK")) return 0;
  const auto lines = Split(reply, '\n');
  // The code is the second line: "NG", "7" and a message give 7. A reply with one line, such as
  // Send's "no reply", or with no number there gives -1, so it passes for neither success nor a
  // known refusal.
  return lines.size() > 1 ? static_cast<int>(ParseNumber(lines[1]).value_or(-1)) : -1;
}

// Talks to the stand-in the way the game's service object does: a scrambled standard query, digests, a time stamp and
// the marker after every posted body.
class StandInTest : public testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so every test starts with services of its own
  // and no accounts from another.
  void SetUp() override { services_.Start(); }

  std::string Send(const std::string& target, const std::optional<std::string>& body = std::nullopt) {
    httplib::Client client("127.0.0.1", services_.Port());
    // The presence of a body chooses the method, not its length: an empty string is still posted,
    // with the marker as its whole content.
    const auto result = body ? client.Post(target, *body + Marker(), "application/octet-stream") : client.Get(target);
    // This is a failure of the connection or a reply cut short. A refusal by the services does
    // arrive, and comes back as its body.
    if (!result) return "no reply";
    return result->body;
  }

  // The address of a CGI of the product with its own query ("mode=num&tbname=t"), for the player with that user id,
  // without its time stamp.
  static std::string Target(const std::string& cgi, const std::string& query, const std::string& userId,
                            const std::optional<std::string>& body) {
    // For "mode=num" and player 100001 this gives
    // "mode=num&pid=85&ver=147&userid=100001&pkg=tales". With an empty query the separator is left
    // out too.
    const std::string plain = query + (query.empty() ? "" : "&") + "pid=85&ver=147&userid=" + userId + "&pkg=tales";
    const std::string hidden = Base64Encode(Scramble(plain, kKey));
    // The digest is taken of the Base64 text before it is percent-encoded, since that is the value
    // the services have once they decode the query.
    std::string target = "/android/gm85/cgi/" + cgi + "?_1=" + UrlEncode(hidden) + "&_2=" + Md5Hex(hidden);
    if (body) target += "&_3=" + Md5Hex(*body);
    // The stamp is left to the caller, so that a test can put a plain parameter between the query
    // and the stamp.
    return target + "&hl=en&log=222&pkg=tales";
  }

  std::string Call(const std::string& cgi, const std::string& query, const std::string& userId = "",
                   const std::optional<std::string>& body = std::nullopt) {
    return Send(Target(cgi, query, userId, body) + kStamp, body);
  }

  // Logs a new player in and answers the user id and the friend id.
  std::pair<std::string, std::string> Login() {
    // Without a user id in the query, each login makes a new account. The ids are the fourth and
    // fifth lines, and `at` throws on a refusal, which is shorter, so a failed login cannot pass
    // unnoticed.
    const auto lines = Split(Call("login.php", "c=GB"), '\n');
    return {lines.at(3), lines.at(4)};
  }

  StandInServices services_{{kKey, kMarker}};
};

// The other tests build their requests with Scramble, Base64Encode and Md5Hex. This one is spelled
// out, so a change to those helpers cannot alter the request along with the services' reading of
// it.
TEST_F(StandInTest, ReadsALiteralLoginRequest) {
  // The login of a new player with country JP, scrambled with the key mHt and every value percent-encoded.
  const std::string target =
      "/android/gm85/cgi/login.php?_1=%44%6E%56%52%57%51%6C%52%57%48%68%53%48%53%4D%54%55%47%31%43%4B%32%31%44%58%32"
      "%31%43%57%6D%5A%52%57%77%78%52%57%33%31%52%57%6E%70%52%57%6E%70%52%57%77%35%52%57%6E%39%52%57%33%42%52%57%33%46"
      "%52%57%77%74%52%57%77%74%61%53%48%39%41%53%48%35%46%53%48%34%33%53%48%35%42%53%48%39%48%53%7A%70%4A%53%48%74%45"
      "%53%7A%67%64%43%58%56%52%58%6E%42%52%58%6E%31%53%47%79%30%47%55%47%31%48%58%47%31%48%57%57%31%48%57%67%3D%3D"
      "&_2=1406f708fd5e989aa6367a7324cc19e6&hl=ja&log=222&pkg=org.merrowhill.tales&_ts=20261228120000";
  // The login's reply carries the server's time, so the clock has to be fixed before the request
  // is sent.
  services_.Inspect([](Services& s) { s.data.fixedTime = 1798459200000; });

  const auto lines = Split(Send(target), '\n');
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "OK");
  EXPECT_EQ(lines[1], "147");            // latest version
  EXPECT_EQ(lines[2], "1798459200000");  // server time
  EXPECT_EQ(lines[3], "100001");         // user id
  EXPECT_EQ(lines[4], "700001");         // friend id
  const std::optional<services::Call> call = services_.Last("login.php");
  ASSERT_TRUE(call);
  EXPECT_TRUE(call->scrambled);
  EXPECT_EQ(call->Param("c"), "JP");
  EXPECT_EQ(call->Param("pkg"), "org.merrowhill.tales");
  EXPECT_EQ(call->Param("pid"), "85");
  // This one travels in plain beside the scrambled query; Param finds both kinds.
  EXPECT_EQ(call->Param("hl"), "ja");
  EXPECT_EQ(services_.Inspect([](Services& s) { return s.data.accounts.at("100001").country; }), "JP");
}

TEST_F(StandInTest, RefusesRequestsThatBreakTheRules) {
  const std::string plain = "pid=85&ver=147&userid=&pkg=tales";
  const std::string hidden = Base64Encode(Scramble(plain, kKey));
  const std::string query = "?_1=" + UrlEncode(hidden) + "&_2=" + Md5Hex(hidden);
  // Each case breaks one rule and keeps those checked before it. The added 0 lands on the end of
  // the digest in _2. The query that is no Base64 has a correct digest, so it gets past that check
  // and fails at decoding. `marked` matters only where there is a body.
  const struct {
    const char* what;
    std::string target;
    std::optional<std::string> body;
    bool marked;
    int code;
  } cases[] = {
      {"a changed query", "/x/time.php" + query + "0" + kStamp, std::nullopt, false, codes::kBadDigest},
      {"a changed body", "/x/gift.php" + query + "&_3=" + Md5Hex("abc") + kStamp, "abd", true, codes::kBadDigest},
      {"a body without digest", "/x/gift.php" + query + kStamp, "abc", true, codes::kBadDigest},
      {"a body without marker", "/x/gift.php" + query + "&_3=" + Md5Hex("abc") + kStamp, "abc", false,
       codes::kNoMarker},
      {"no time stamp", "/x/time.php" + query, std::nullopt, false, codes::kNoTimeStamp},
      {"a short time stamp", "/x/time.php" + query + "&_ts=2026", std::nullopt, false, codes::kNoTimeStamp},
      {"a query in plain", "/x/time.php?pid=85"s + kStamp, std::nullopt, false, codes::kNotScrambled},
      {"a query that is no Base64", "/x/time.php?_1=%21%21&_2=" + Md5Hex("!!") + kStamp, std::nullopt, false,
       codes::kMalformed},
      {"an unknown player", "/x/friend_get.php" + query + kStamp, std::nullopt, false, codes::kNotLoggedIn},
      {"an unknown CGI", "/x/nothing.php" + query + kStamp, std::nullopt, false, codes::kUnknownCgi},
  };
  for (const auto& c : cases) {
    httplib::Client client("127.0.0.1", services_.Port());
    // Send would add the marker to every body, so the requests are made here directly.
    const auto result = c.body ? client.Post(c.target, *c.body + (c.marked ? Marker() : ""), "application/octet-stream")
                               : client.Get(c.target);
    ASSERT_TRUE(result) << c.what;
    EXPECT_EQ(CodeOf(result->body), c.code) << c.what << ": " << result->body;
  }
  // The same kind of request with nothing broken is accepted, even with no player named, so the
  // refusals above come from what each case broke.
  EXPECT_EQ(CodeOf(Call("time.php", "")), 0);
}

// A request queued before the first login names nobody in its query; the player's id follows it in plain.
TEST_F(StandInTest, AQueuedRequestNamesItsPlayerInPlain) {
  const auto [ann, annId] = Login();
  // The scrambled query has an empty user id, and the id in plain after it decides whose counter
  // is raised. %2B is an encoded plus sign, so the value reads boot+1.
  EXPECT_EQ(Send(Target("user_counter.php", "values=boot%2B1", "", std::nullopt) + "&userid=" + ann + kStamp), "OK\n");
  EXPECT_EQ(services_.Inspect([&](Services& s) { return s.data.accounts.at(ann).counters.at("boot"); }), 1);
}

TEST_F(StandInTest, SmallRequestsOfAnAccount) {
  const auto [ann, annId] = Login();
  // The gift has to be in place before the first request for it. The reply then lists its items,
  // one on a line.
  services_.Inspect([](Services& s) { s.data.gifts["SPRING"] = {{"ticket,3", "medal,1"}}; });
  EXPECT_EQ(Call("gift.php", "pw=SPRING", ann), "OK\nticket,3\nmedal,1");
  EXPECT_EQ(CodeOf(Call("gift.php", "pw=SPRING", ann)), codes::kUnknownCode);  // once per player
  EXPECT_EQ(CodeOf(Call("gift.php", "pw=AUTUMN", ann)), codes::kUnknownCode);

  EXPECT_EQ(Call("counter.php", "values=first_boot%2B1,boot%2B1,err-2&pkg=tales", ann), "OK\n");
  EXPECT_EQ(CodeOf(Call("counter.php", "values=boot", ann)), codes::kMalformed);
  // A counter starts at 0, so err-2 leaves -2. The value without a sign was refused and has
  // changed nothing: boot is still 1.
  EXPECT_EQ(services_.Inspect([](Services& s) { return s.data.commonCounters; }),
            (std::map<std::string, int64_t>{{"boot", 1}, {"err", -2}, {"first_boot", 1}}));

  // The body repeats the player's id as a number. An id other than the sender's, such as the 1
  // below, is forbidden.
  const std::string self = WireWriter().Int(static_cast<int32_t>(*ParseNumber(ann))).Result();
  EXPECT_EQ(Call("user_operation.php", "pkg=tales&c=GB&mode=delete", ann, self), "OK\n");
  EXPECT_EQ(CodeOf(Call("user_operation.php", "mode=delete", ann, WireWriter().Int(1).Result())), codes::kForbidden);

  EXPECT_EQ(Call("regist_score.php", "m=0&s=500&r=0", ann), "OK\n1|1,1|1,1|1,1|1\n500");
  // The lower score of 300 is accepted, but the reply still gives 500, and so does the ranking
  // after it.
  EXPECT_EQ(Call("regist_score.php", "m=0&s=300&r=0", ann), "OK\n1|1,1|1,1|1,1|1\n500");  // the best stays
  EXPECT_EQ(Call("ranking.php", "m=0&r=1&p=0", ann), "OK\n0,-1\n1|500|" + Base64Encode(ann));

  EXPECT_EQ(Call("savedata.php", "mode=set&pkg=tales&userid=" + ann, ann, "ZIPdata"s), "OK\n");
  // The stored backup is the bare body, so the marker that Send added has been taken off.
  EXPECT_EQ(services_.Inspect([&](Services& s) { return s.data.backups.at(ann); }), "ZIPdata");
  EXPECT_EQ(Call("server.php", "pid=85&userid=" + ann, ann), "OK\n");
}

TEST_F(StandInTest, TheCommonServerHandsOutWhatIsNewer) {
  services_.Inspect([](Services& s) {
    s.data.lineupList = "list";
    s.data.lineupStamp = "0612";
    s.data.lineupImages["gm7.png"] = "png";
    s.data.appListDate = 120;
    s.data.appListTable = "0,1\n7,ja";
    s.data.news[""] = "img#intro#banner#https://example.org/";
    s.data.newsImages["img"] = "\x89PNG"s;
  });
  // The client sends the stamp it has. An older one, 0611 against 0612, brings the list with its
  // new stamp; the current one brings a bare OK. The app list works the same way with its date,
  // 100 or 120 against 120.
  EXPECT_EQ(Call("lineup.php", "mode=list&time=0611"), OkParts({"list", "0612"}));
  EXPECT_EQ(Call("lineup.php", "mode=list&time=0612"), "OK\n");
  EXPECT_EQ(Call("lineup.php", "mode=img&files=gm7.png"), OkParts({"png"}));
  EXPECT_EQ(Call("appli.php", "mode=update&date=100"), "OK\n" + WireWriter().Int(120).Bytes("0,1\n7,ja"s).Result());
  EXPECT_EQ(Call("appli.php", "mode=update&date=120"), "OK\n");
  EXPECT_EQ(Call("getNews.php", "lang=enGB"), "OK\nimg#intro#banner#https://example.org/");
  // An image comes as its raw bytes with no OK line before them, and is asked for without a
  // scrambled query.
  EXPECT_EQ(Send("/img/getImgData.php?img=img"s + kStamp), "\x89PNG"s);

  // The check answers 1 only once a pack has been set with the same hash: 42 is known after the
  // upload, while 43 still gives 0.
  EXPECT_EQ(Call("langpack.php", "mode=check&file=fr.csv&ver=147&hash=42"), "OK\n0");
  EXPECT_EQ(Call("langpack.php", "mode=set&file=fr.csv&ver=147&hash=42", "", "id,text"s), "OK\n");
  EXPECT_EQ(Call("langpack.php", "mode=check&file=fr.csv&ver=147&hash=42"), "OK\n1");
  EXPECT_EQ(Call("langpack.php", "mode=check&file=fr.csv&ver=147&hash=43"), "OK\n0");
  services_.Inspect([](Services& s) { s.data.files["/packs/fr.csv"] = "id,text"; });
  EXPECT_EQ(Send("/packs/fr.csv"), "id,text");
}

TEST_F(StandInTest, FriendsAskAndApprove) {
  const auto [ann, annId] = Login();
  const auto [ben, benId] = Login();
  // Neither player has registered a name yet, and applying needs that first.
  EXPECT_EQ(CodeOf(Call("friend_apply.php", "friendid=" + benId + "&max=30", ann)), codes::kNotRegistered);
  // The name is sent with %41 for A and a plus for the space. The services decode it and encode it
  // again in their replies, so it comes back as Ann+%E3%81%82.
  ASSERT_EQ(Call("regist_friend.php", "name=%41nn+%E3%81%82&m=95", ann), "OK\n");
  ASSERT_EQ(Call("regist_friend.php", "name=Ben", ben), "OK\n");
  // The minutes alone, as the friend list sends them, keep the name; a blank name is refused.
  ASSERT_EQ(Call("regist_friend.php", "m=96", ann), "OK\n");
  EXPECT_EQ(CodeOf(Call("regist_friend.php", "name=+&m=97", ann)), codes::kNotRegistered);

  // The fields are friend id, name, state, minutes and one more. State 0 means no tie between the
  // two. The minutes are 96, so the refused request with 97 has left no trace.
  EXPECT_EQ(Call("friend_search.php", "friendid=" + annId, ben), "OK\n" + annId + "|Ann+%E3%81%82|0|96|0");
  EXPECT_EQ(Call("friend_search.php", "friendid=1", ben), "OK\n");
  ASSERT_EQ(Call("friend_apply.php", "friendid=" + benId + "&max=30", ann), "OK\n");
  // One request looks different from its two ends: the asker sees state 2 and the player asked
  // sees 1. Once approved, both see 3.
  EXPECT_EQ(Call("friend_get.php", "", ann), "OK\n" + benId + "|Ben|2|0|0");
  EXPECT_EQ(Call("friend_get.php", "", ben), "OK\n" + annId + "|Ann+%E3%81%82|1|96|0");
  // Ann made the request, so none is waiting for her approval; only Ben can give it.
  EXPECT_EQ(CodeOf(Call("friend_approve.php", "friendid=" + benId + "&max=30", ann)), codes::kNoFriendRequest);
  ASSERT_EQ(Call("friend_approve.php", "friendid=" + annId + "&max=30", ben), "OK\n");
  EXPECT_EQ(Call("friend_get.php", "", ann), "OK\n" + benId + "|Ben|3|0|0");
  EXPECT_EQ(Call("friend_get.php", "", ben), "OK\n" + annId + "|Ann+%E3%81%82|3|96|0");

  const auto [cat, catId] = Login();
  ASSERT_EQ(Call("regist_friend.php", "name=Cat", cat), "OK\n");
  // Ann already has Ben as a friend, so a limit of 1 is reached before Cat is added.
  EXPECT_EQ(CodeOf(Call("friend_apply.php", "friendid=" + catId + "&max=1", ann)), codes::kFriendsFull);
  // Refusing also ends a friendship that was approved, and it disappears from the other player's
  // list as well.
  ASSERT_EQ(Call("friend_refuse.php", "friendid=" + annId, ben), "OK\n");
  EXPECT_EQ(Call("friend_get.php", "", ann), "OK\n");
}

// Game-data records: user id, friend id, number, then each column's name and value (-1 for one to read).
std::string Records(int32_t friendId, int32_t number,
                    const std::vector<std::pair<std::string, std::optional<std::string>>>& columns) {
  WireWriter record;
  // A call makes one complete block, so two results can be joined when a request runs two modes.
  record.Int(1).Int(0).Int(friendId).Int(number).Int(static_cast<int32_t>(columns.size()));
  for (const auto& [name, value] : columns) record.Bytes(name).Bytes(value);
  return record.Result();
}

TEST_F(StandInTest, GameDataIsWrittenReadAndVisited) {
  const auto [ann, annId] = Login();
  const auto [ben, benId] = Login();
  const int32_t annFriend = static_cast<int32_t>(*ParseNumber(annId));
  const std::string save = "\x01packed"s;
  // Text is written in single quotes with an inner quote doubled, and it is read back below as
  // O'Neil Park. Numbers go as digits, and the save as raw bytes.
  const std::string set = Records(annFriend, 3, {{"v0", "12"}, {"v1", "0"}, {"s0", "'O''Neil Park'"}, {"d1", save}});
  ASSERT_EQ(Call("gamedata.php", "mode=set", ann, set), "OK\n");
  // The answer is the record's own number, 3, and not how many records there are, which is 1.
  EXPECT_EQ(Call("gamedata.php", "mode=num", ann), "OK\n3");

  // A visit: another player may only raise a number, and reads the save back as it was stored.
  EXPECT_EQ(CodeOf(Call("gamedata.php", "mode=set", ben, Records(annFriend, 3, {{"v0", "99"}}))), codes::kForbidden);
  // The first block belongs to upd and the second to get. They run in that order, so v1, stored as
  // 0, is already 1 when it is read.
  const std::string visit =
      Records(annFriend, 3, {{"v1", "v1+1"}}) + Records(annFriend, 3, {{"d1", {}}, {"v1", {}}, {"s0", {}}});
  const std::string reply = Call("gamedata.php", "mode=upd,get", ben, visit);
  ASSERT_EQ(CodeOf(reply), 0) << reply;
  WireReader parts(std::string_view(reply).substr(3));
  // The update adds nothing to the reply, so a single part follows the OK line, and nothing is
  // left after it.
  WireReader part(*parts.Bytes());
  EXPECT_EQ(parts.Left(), 0u);
  // The record was sent with 0 as its user id, and comes back with the owner's.
  EXPECT_EQ(part.Int(), *ParseNumber(ann));
  EXPECT_EQ(part.Int(), annFriend);
  EXPECT_EQ(part.Int(), 3);
  // The columns come in the order in which they were asked for, not the order in which they were
  // stored.
  ASSERT_EQ(part.Int(), 3);
  EXPECT_EQ(part.Text(), "d1");
  EXPECT_EQ(part.Bytes(), save);
  EXPECT_EQ(part.Text(), "v1");
  EXPECT_EQ(part.Bytes(), "1");
  EXPECT_EQ(part.Text(), "s0");
  EXPECT_EQ(part.Bytes(), "O'Neil Park");

  // Searching around the year, and ranking by it with the asking player's own place.
  const std::string search = Call("gamedata.php",
                                  "tbname=t_gamedata&mode=search&get=friendid,number,v0,v7&where=pid%3D85,ban%3D0&value="
                                  "v0,15&low=10&high=20&count=50,50&logic=2",
                                  ben);
  WireReader found(std::string_view(search).substr(3));
  WireReader row(*found.Bytes());
  // A row starts with the friend id and number as integers. The four columns named in `get` follow
  // as text, so those two appear a second time.
  EXPECT_EQ(row.Int(), annFriend);
  EXPECT_EQ(row.Int(), 3);
  EXPECT_EQ(row.Bytes(), annId);
  EXPECT_EQ(row.Bytes(), "3");
  EXPECT_EQ(row.Bytes(), "12");
  EXPECT_EQ(row.Bytes(), "0");  // a number column that the row never set
  EXPECT_EQ(found.Left(), 0u);
  // The stored v0 is 12, inside 10 to 20 but below 13, and a search that finds nothing is answered
  // with a bare OK.
  EXPECT_EQ(Call("gamedata.php", "mode=search&value=v0&low=13&high=20", ben), "OK\n");

  const std::string rank = Call("gamedata.php", "mode=rank&friendid=" + annId + "&get=v0&column=v0&top=7&self=1", ben);
  WireReader lists(std::string_view(rank).substr(3));
  // The reply holds two lists, the top places and the player's own place. With one record stored,
  // both contain the same row.
  for (int k = 0; k < 2; ++k) {
    WireReader list(*lists.Bytes());
    ASSERT_EQ(list.Int(), 1) << k;
    EXPECT_EQ(list.Int(), annFriend);
    EXPECT_EQ(list.Int(), 3);
    EXPECT_EQ(list.Int(), 1);  // first place
    EXPECT_EQ(list.Bytes(), "12");
  }
}

TEST_F(StandInTest, AMigrationMovesTheSaveOnce) {
  const auto [old, oldId] = Login();
  const std::string code = Call("migration.php", "mode=start", old, "records"s).substr(3);
  ASSERT_EQ(code.size(), 10u);
  const auto [fresh, freshId] = Login();
  // The state stays 0 until the new player completes the move, and reading the records does not
  // change that. After completion the old player sees 1.
  EXPECT_EQ(Call("migration.php", "mode=state&pw=" + code, old), "OK\n0");
  EXPECT_EQ(Call("migration.php", "mode=read&pw=" + code, fresh), "OK\nrecords");
  EXPECT_EQ(Call("migration.php", "mode=complete&pw=" + code, fresh), "OK\n1");
  EXPECT_EQ(Call("migration.php", "mode=state&pw=" + code, old), "OK\n1");
  EXPECT_NE(Call("migration.php", "mode=check&pw=" + code + "&back_userid=" + old, fresh), "OK\n0");
  EXPECT_EQ(Call("migration.php", "mode=check&pw=" + code + "&back_userid=" + fresh, fresh), "OK\n0");
  // The new player did not start this migration, so it is not theirs to cancel.
  EXPECT_EQ(CodeOf(Call("migration.php", "mode=cancel&pw=" + code, fresh)), codes::kForbidden);
  EXPECT_EQ(CodeOf(Call("migration.php", "mode=read&pw=WRONG", fresh)), codes::kUnknownCode);
}

TEST_F(StandInTest, ABatchRunsEachCommandAsIfAlone) {
  const auto [ann, annId] = Login();
  const std::string plain = "pid=85&ver=147&userid=" + ann + "&pkg=tales";
  const std::string hidden = Base64Encode(Scramble(plain, kKey));
  // The address names no port and has no time stamp, though the services check one on a request
  // sent alone. The stamp of the batch request itself is enough.
  const std::string url =
      "http://127.0.0.1/android/gm85/cgi/version.php?_1=" + UrlEncode(hidden) + "&_2=" + Md5Hex(hidden);
  WireWriter body;
  // A count comes first, then an address and an optional body for each command. The 0 added to the
  // second address spoils its digest, as in the test of refusals.
  body.Int(2).Bytes(url).Bytes(std::nullopt).Bytes(url + "0").Bytes(std::nullopt);
  const std::string reply = Call("batch.php", "", ann, body.Result());
  WireReader parts(std::string_view(reply).substr(3));
  EXPECT_EQ(parts.Bytes(), "OK\n147");
  // The refusal stays inside its own part: the batch as a whole is OK, and the command before it
  // has its normal reply.
  EXPECT_EQ(CodeOf(*parts.Bytes()), codes::kBadDigest);
  EXPECT_EQ(parts.Left(), 0u);
}

TEST_F(StandInTest, SupportTakesPiecesAndHandsBackAFileOnce) {
  const std::string base = "/gm85/save.php?pid=85&ver=147"s;
  EXPECT_EQ(Send(base + "&file=info&index=0&name=x" + kStamp, "dev=x"s), "OK\n");
  // The `s` suffix is needed because the piece starts with a zero byte, at which a plain C string
  // would end.
  EXPECT_EQ(Send(base + "&file=save&index=0&name=x" + kStamp, "\x00\x01"s), "OK\n");
  services_.Inspect([](Services& s) { s.data.supportFiles["A1B2.bin"] = "save-data"; });
  // "save-data" has 9 bytes. Position 5 with length 4 reaches exactly its end and gives "data",
  // while length 5 would need a tenth byte and is refused.
  EXPECT_EQ(Send(base + "&load=A1B2.bin&size=1" + kStamp), "9");
  EXPECT_EQ(Send(base + "&load=A1B2.bin&pos=5&len=4" + kStamp), "data");
  EXPECT_EQ(CodeOf(Send(base + "&load=A1B2.bin&pos=5&len=5" + kStamp)), codes::kBadRange);
  EXPECT_EQ(Send(base + "&delete=A1B2.bin" + kStamp), "OK\n");
  EXPECT_EQ(CodeOf(Send(base + "&load=A1B2.bin&size=1" + kStamp)), codes::kNoFile);
  const auto uploads = services_.Inspect([](Services& s) { return s.data.supportUploads; });
  // The two pieces are kept in the order they came, and the requests to load and delete have added
  // none.
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads[1].file, "save");
  EXPECT_EQ(uploads[1].bytes, "\x00\x01"s);
}

TEST_F(StandInTest, EachFaultSpoilsOnlyItsPath) {
  const struct {
    const char* what;
    Fault fault;
    // A plain function pointer is enough because the checks capture nothing.
    bool (*spoiled)(const httplib::Result&);
  } cases[] = {
      {"refusal", Fault::Refuse(7, "Down for|maintenance"),
       [](const httplib::Result& r) { return r && r->body == "NG\n7\nDown for|maintenance"; }},
      {"garbage", Fault::Garbage(),
       [](const httplib::Result& r) { return r && !r->body.starts_with("OK") && !r->body.starts_with("NG"); }},
      {"truncated", Fault::Truncate(), [](const httplib::Result& r) { return !r; }},
      {"oversized", Fault::Oversize(1 << 20),
       [](const httplib::Result& r) {
         return r && r->body.size() == 1u << 20 && r->body.starts_with("OK\n\x7F\xFF\xFF\xF0");
       }},
  };
  for (const auto& c : cases) {
    services_.Misbehave("time.php", c.fault);
    httplib::Client client("127.0.0.1", services_.Port());
    // This path has no query at all and would be refused by the rules, so a spoiled reply shows
    // that the fault comes before those checks.
    EXPECT_TRUE(c.spoiled(client.Get("/x/time.php"))) << c.what;
    // The fault has to be lifted before the next case, which uses the same path.
    services_.Behave();
  }
  services_.Misbehave("time.php", Fault::Truncate());
  EXPECT_EQ(Call("time.php", ""), "no reply");
  EXPECT_EQ(Call("version.php", ""), "OK\n147");
}

TEST_F(StandInTest, ADelayOutlastsATimeOutAndEndsWithTheServices) {
  services_.Misbehave("time.php", Fault::Delay(30s));
  httplib::Client impatient("127.0.0.1", services_.Port());
  impatient.set_read_timeout(200ms);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(impatient.Get("/x/time.php"));
  // The delayed request is still being held at this point, so another path must be served beside
  // it.
  EXPECT_EQ(Call("version.php", ""), "OK\n147");
  services_.Stop();
  // The limit lies well below the delay of 30 seconds, so stopping cannot have waited for the
  // delay to run out.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

TEST_F(StandInTest, RefusedConnectionsComeBackOnTheSamePort) {
  const auto [ann, annId] = Login();
  // The port is noted before the services close it, because clients keep the address they were
  // given.
  const int port = services_.Port();
  services_.RefuseConnections();
  EXPECT_EQ(Call("time.php", ""), "no reply");
  services_.AcceptConnections();
  EXPECT_EQ(services_.Port(), port);
  EXPECT_EQ(Call("friend_get.php", "", ann), "OK\n");  // the accounts outlive the closed port
}

// The engine posts these forms itself, with neither marker nor time stamp.
std::string PostForm(int port, const std::string& path, const httplib::Params& fields) {
  httplib::Client client("127.0.0.1", port);
  const auto result = client.Post(path, fields);
  return result ? result->body : "no reply";
}

TEST_F(StandInTest, ALinkedAccountGetsItsBonusAndItsMigrationRecord) {
  const int port = services_.Port();
  const std::string product = PostForm(port, "/ncmb/getEncKeyOpenSSL.php", {{"keyword1", "85"}, {"keyword2", "0"}});
  ASSERT_FALSE(product.empty());
  // The device is not linked yet, and the answer is an empty body, which differs from PostForm's
  // "no reply".
  EXPECT_EQ(PostForm(port, "/ncmb/getUsrObjId.php", {{"keyword1", "0123456789ab"}}), "");
  EXPECT_EQ(services_.Visit("http://example.org/html/login.html"), "");
  // The visit is what links the device, so it has to come between the two requests for the object
  // id. BaseUrl ends in a slash, so the path is added without one.
  services_.Visit(services_.BaseUrl() + "ncmb/html/login.html?keyword1=" + UrlEncode(product) +
                  "&keyword2=0123456789ab");
  const std::string objectId = PostForm(port, "/ncmb/getUsrObjId.php", {{"keyword1", "0123456789ab"}});
  ASSERT_EQ(objectId.size(), 16u);

  // The bonus: a one-time code for the send data of a linked account, paid once.
  const auto [ann, annId] = Login();
  // A blank object id belongs to no linked account: the request is accepted but brings no code.
  EXPECT_EQ(Call("oneTimePassword.php", "tmtyp=1", ann, WireWriter().Bytes(" "s).Int(85).Result()), "OK\n");
  const std::string code =
      Call("oneTimePassword.php", "tmtyp=1", ann, WireWriter().Bytes(objectId).Int(85).Result()).substr(3);
  ASSERT_FALSE(code.empty());
  const auto fields = Split(Call("getBonus.php", "code=" + code + "&tmzone=Europe%2FLondon", ann).substr(3), '|');
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0], "0");
  WireReader bonus(Base64Decode(fields[2]));
  EXPECT_EQ(bonus.Int(), 1);   // gid
  EXPECT_EQ(bonus.Int(), 10);  // value
  // The value is not checked, but it has to be read to reach the fields after it.
  bonus.Long();
  EXPECT_EQ(bonus.Int(), 0);     // state
  EXPECT_EQ(bonus.Int(), 1001);  // install-data gid
  EXPECT_EQ(bonus.Int(), 0);     // app states
  EXPECT_EQ(bonus.Left(), 0u);
  // The same code again is no error, but it pays nothing more.
  EXPECT_EQ(Call("getBonus.php", "code=" + code, ann), "OK\n");

  // The migration record filed with the account, then read back on another device.
  const std::string dataCode = Call("migration.php", "mode=start", ann, "records"s).substr(3);
  // -99 stands for an account with no record filed; the start request below files one.
  EXPECT_EQ(Call("velmogame_migration.php", "mode=read", ann, objectId), "OK\n-99");
  EXPECT_EQ(Call("velmogame_migration.php", "mode=start&pw=" + dataCode, ann, objectId), "OK\n1");
  // The user id is left empty, as on a device that has not logged in, so the object id in the body
  // has to be enough to find the record.
  const auto record = Split(Call("velmogame_migration.php", "mode=read", "", objectId).substr(3), ',');
  ASSERT_EQ(record.size(), 3u);
  EXPECT_EQ(record[0], ann);
  EXPECT_EQ(record[1], dataCode);
  EXPECT_EQ(CodeOf(Call("velmogame_migration.php", "mode=read", ann, "someone")), codes::kForbidden);
}

TEST(ServiceStandInTest, PointsEveryHostAtTheStandInAndPutsTheSettingsBack) {
  const std::string before = velmo::Settings::Current()->Host("service");
  {
    velmo::ServiceStandIn services;
    for (const char* host : {"service", "account", "package", "analytics"}) {
      EXPECT_EQ(velmo::Settings::Current()->Host(host), services.BaseUrl()) << host;
    }
    EXPECT_EQ(velmo::Settings::Current()->Text("service.query_key"), "mHt");
    EXPECT_NE(services.HostsToml().find("service_dev = \"" + services.BaseUrl() + "\""), std::string::npos);
  }
  EXPECT_EQ(velmo::Settings::Current()->Host("service"), before);
}

}  // namespace
}  // namespace merrow::services
