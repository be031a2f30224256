/*
 * Checks the friend list, its play time and its save block against scripted server replies. The
 * test class replaces only the request and the bonus playback, so parsing, counting and query
 * building run as they do in the game. A refresh requests the list, splits it into friends and
 * requests, and adds new minutes to the save slots and the history, which later refreshes are
 * measured against. One test runs the refresh on a worker thread, where the results wait for the
 * main thread to take them over.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/app/IApplication.h"
#include "framework/base/JString.h"
#include "framework/base/StringEx.h"
#include "framework/data/RecordStore.h"
#include "park/online/FriendData.h"
#include "park/state/AppData.h"
#include "support/ScopedConfig.h"
#include "support/ServiceThreads.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// Answers each request from a script and keeps what was asked.
class ScriptedFriends : public FriendData {
 public:
  void PlayBonus(int) override {}

  Dictionary<String, String> replies;  // By CGI.
  mutable List<String> asked;          // CGI and query.

 protected:
  Bytes Request(const String& cgi, const String& query) const override {
    // The request is noted before it can be refused, so the list also shows those that failed. It
    // is mutable because the overridden method is const.
    asked.Add(cgi + query);
    if (!replies.ContainsKey(cgi)) throw IOException(u"refused");
    return StringEx::GetBytes(replies[cgi]);
  }
};

class FriendDataTest : public testing::Test {
 protected:
  FriendDataTest() {
    // The members are built before this body runs, so the temporary folder and the configuration
    // are in place when the store is set up.
    RecordStore::Setup();
    AppData::GetInstance().InitSystemSaveData();
    // Requests need a nickname, so one is set for all tests of the fixture.
    friends.SetFriendName(u"Ann\b");
  }
  ~FriendDataTest() override { AppData::DestroyInstance(); }

  // Sets the server's reply and refreshes at once. Within the fixture this name hides the List
  // template, which is why a test that needs the container writes merrow::List.
  void List(const char16_t* reply) {
    friends.replies.Set(u"friend/friend_get.php", String(reply));
    friends.RefreshFriendList();
  }
  int Int(int slot) const { return friends.friSave_->ints[slot]; }

  ScopedConfig config;
  TempPlayerFolder folder;
  ScriptedFriends friends;
};

TEST_F(FriendDataTest, AReplySplitsIntoFriendsAndRequests) {
  // The fields are id, percent-encoded name, state, minutes and update value. State 3 goes to the
  // friends and state 1 to the requests, and the blank after the comma does not become part of the
  // id.
  List(u"12|%E3%81%82|3|95|0, 34|x|1|10|0");
  const auto listed = friends.Friends();
  ASSERT_EQ(listed.Count(), 1);
  EXPECT_EQ(listed[0]->friendId_, u"12");
  EXPECT_EQ(listed[0]->name_, u"あ\b");
  EXPECT_EQ(listed[0]->minute_, 95);
  ASSERT_EQ(friends.Requests().Count(), 1);
  EXPECT_EQ(friends.Requests()[0]->friendId_, u"34");

  // Fields missing at the end take defaults, but a state that is present and not a number is an
  // error.
  const auto sparse = FriendData::ParseFriends(StringEx::GetBytes(u"56|abc"));
  EXPECT_EQ(sparse[0]->state_, Friend::STATE_APPLY);
  EXPECT_EQ(sparse[0]->minute_, 0);
  EXPECT_THROW(FriendData::ParseFriends(StringEx::GetBytes(u"56|abc|x")), Exception);
}

// Minutes count once: a friend who reports fewer adds nothing, and one who leaves and returns adds only what is new.
TEST_F(FriendDataTest, PlayTimeCountsEachFriendsNewMinutesOnce) {
  List(u"12|a|3|95|0");
  EXPECT_EQ(Int(FriendData::FRISAVEI_MINUTE_DIFF), 95);
  EXPECT_EQ(Int(FriendData::FRISAVEI_MINUTE_TOTAL), 95);
  EXPECT_EQ(friends.NewFriends().Count(), 1);
  EXPECT_TRUE(friends.IsFriendDataUpdated());
  EXPECT_EQ(friends.GetPlayBonus(), 2);

  List(u"12|a|3|80|0");
  EXPECT_EQ(Int(FriendData::FRISAVEI_MINUTE_DIFF), 95);
  // The history follows the reported value even when it falls, so the next gain is measured from
  // 80 and not from 95.
  EXPECT_EQ(friends.History()[0].minute_, 80);
  EXPECT_FALSE(friends.IsFriendDataUpdated());

  List(u"");
  // A friend who is gone keeps the history entry, marked with state -1, so the minutes are still
  // known on return.
  EXPECT_EQ(friends.History()[0].state_, -1);
  List(u"12|a|3|130|0");
  // The gain is 130 - 80 = 50, which brings the total difference to 145. The returning friend is
  // not announced as new a second time.
  EXPECT_EQ(Int(FriendData::FRISAVEI_MINUTE_DIFF), 95 + 50);
  EXPECT_EQ(friends.NewFriends().Count(), 1);

  friends.friSave_->ints[FriendData::FRISAVEI_MINUTE_DIFF] = 1000;
  EXPECT_EQ(friends.GetPlayBonus(), 20);
}

TEST_F(FriendDataTest, AFailedListEmptiesBothListsAndCountsNothing) {
  List(u"12|a|3|95|0,34|b|1|0|0");
  // Without an entry for this CGI the scripted request throws, which stands for a failed
  // connection.
  friends.replies.Remove(u"friend/friend_get.php");
  EXPECT_THROW(friends.RefreshFriendList(), IOException);
  EXPECT_TRUE(friends.Friends().IsEmpty());
  EXPECT_TRUE(friends.Requests().IsEmpty());
  // The lists are emptied, but the minutes counted by the earlier refresh stay.
  EXPECT_EQ(Int(FriendData::FRISAVEI_MINUTE_DIFF), 95);
}

// The screens draw the lists and the play time on the main thread while a refresh runs on the friend screen's worker,
// so the refresh hands them over there: nothing of them changes until the main thread serves its queue.
TEST_F(FriendDataTest, ARefreshOnAWorkerChangesTheListsOnlyOnTheMainThread) {
  constexpr int64_t kPollMillis = 1, kPatienceMillis = 10'000;
  friends.replies.Set(u"friend/friend_get.php", u"12|a|3|95|0,34|b|1|0|0");
  // Atomic, since the worker writes it while the main thread reads it.
  std::atomic<bool> refreshed = false;
  std::thread worker([&] {
    friends.RefreshFriendList();
    refreshed = true;
  });
  // The scripted reply is there at once; the main thread has not served its queue yet.
  EXPECT_TRUE(WorkerWaitsForTheMainThread());
  EXPECT_FALSE(refreshed);
  EXPECT_TRUE(friends.Friends().IsEmpty());
  EXPECT_TRUE(friends.Requests().IsEmpty());
  EXPECT_EQ(Int(FriendData::FRISAVEI_MINUTE_TOTAL), 0);

  // Waiting here serves the main thread's queue, which lets the worker finish. A join before this
  // would block for good, as the worker itself waits for this thread.
  EXPECT_TRUE(IApplication::Wait([&] { return refreshed.load(); }, kPollMillis, kPatienceMillis));
  worker.join();
  EXPECT_EQ(friends.Friends().Count(), 1);
  EXPECT_EQ(friends.Requests().Count(), 1);
  EXPECT_EQ(Int(FriendData::FRISAVEI_MINUTE_TOTAL), 95);
}

// The query's values are form-encoded whole, digits included.
TEST_F(FriendDataTest, RequestsCarryTheirQueryAndNeedANickname) {
  // Each CGI needs an entry, or the request would throw before the query could be compared.
  for (const char16_t* cgi : {u"friend/regist_friend.php", u"friend/friend_search.php", u"friend/friend_apply.php"})
    friends.replies.Set(String(cgi), String(u""));
  // A null name or a minute count of -1 leaves that field out of the query. The closing \b of a
  // name is not sent.
  friends.CgiRegistFriend(u"あ\b", -1);
  friends.CgiRegistFriend(nullptr, 61);
  EXPECT_EQ(friends.CgiSearchFriend(u" 1234 "), nullptr);
  friends.CgiApplyFriend(u"1234");
  EXPECT_EQ(friends.asked,
            (merrow::List<String>{u"friend/regist_friend.php&name=%E3%81%82", u"friend/regist_friend.php&m=%36%31",
                                  u"friend/friend_search.php&friendid=%31%32%33%34",
                                  u"friend/friend_apply.php&friendid=%31%32%33%34&max=%33%30"}));

  friends.SetFriendName(u"");
  EXPECT_THROW(friends.CgiRefuseFriend(u"1"), Exception);
  EXPECT_EQ(friends.CgiRandomFriend(), nullptr);
  EXPECT_FALSE(friends.UpdateRandomFriend());
  // Still the four requests from above: without a nickname, none of the three calls reaches the
  // server.
  EXPECT_EQ(friends.asked.Count(), 4);
}

TEST_F(FriendDataTest, TheBlockKeepsHistoryAndNewFriends) {
  List(u"12|%E3%81%82|3|95|7");
  friends.friSave_->ints[FriendData::FRISAVEI_FLAG] = FriendData::FRISAVE_FLAG_ABOUT_FRIEND;
  const Bytes block = friends.Write();

  ScriptedFriends loaded;
  loaded.Load(block);
  EXPECT_EQ(loaded.GetFriendName(), u"Ann\b");
  // The 95 minutes that were counted before the save come back as the previous value.
  EXPECT_EQ(loaded.friSave_->ints[FriendData::FRISAVEI_MINUTE_PREVIOUS], 95);
  ASSERT_EQ(loaded.History().Count(), 1);
  EXPECT_EQ(loaded.History()[0].minute_, 95);
  ASSERT_EQ(loaded.NewFriends().Count(), 1);
  EXPECT_EQ(loaded.NewFriends()[0]->name_, u"あ\b");
  EXPECT_EQ(loaded.NewFriends()[0]->updated_, 7);

  // A block without history leaves what is in memory.
  ScriptedFriends blank;
  blank.SetFriendName(u"Bo");
  loaded.Load(blank.friSave_->ToByteArray());
  EXPECT_EQ(loaded.History().Count(), 1);
  EXPECT_EQ(loaded.NewFriends().Count(), 1);
  // No bytes are written here even though the history and the new friends are still in memory.
  EXPECT_EQ(loaded.WriteGame().Length(), 0);
}

TEST(FriendNameTest, ANicknameNeedsSomethingBesidesBlanks) {
  EXPECT_FALSE(FriendData::IsEffectiveRegistName(nullptr));
  EXPECT_FALSE(FriendData::IsEffectiveRegistName(u""));
  EXPECT_FALSE(FriendData::IsEffectiveRegistName(u"   "));
  // The second argument is the greatest length: six characters fail against 5, and exactly five
  // pass.
  EXPECT_FALSE(FriendData::IsEffectiveRegistName(u"abcdef", 5));
  EXPECT_TRUE(FriendData::IsEffectiveRegistName(u"abcde", 5));
  EXPECT_EQ(Friend(u"1", u"x").name_, u"x\b");
  // The closing \b is added only when it is missing, so a name can pass through the constructor
  // repeatedly without growing.
  EXPECT_EQ(Friend(u"1", u"x\b").name_, u"x\b");
}

}  // namespace
}  // namespace merrow
