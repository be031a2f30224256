#include <gtest/gtest.h>

#include "framework/base/StringEx.h"
#include "park/online/FriendData.h"
#include "playtest/Player.h"
#include "screens/online/FriendForm.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

// Answers every request with the same list: two friends and two players who asked.
class KnownFriends : public FriendData {
 public:
  // Fills the save and reads the list before it becomes the shared instance, so a form finds it
  // complete. The Request called from here is already the one below, since the base class is built
  // by then.
  KnownFriends() {
    friSave_->strs[FRISAVES_FRIEND_NAME] = u"Me\b";
    // Minutes, which the list shows as hours and minutes: 345 is "5h 45m" and 77 is "1h 17m".
    friSave_->ints[FRISAVEI_MINUTE_MY] = 345;
    friSave_->ints[FRISAVEI_MINUTE_PREVIOUS] = 77;
    friSave_->ints[FRISAVEI_FLAG] |= FRISAVE_FLAG_ABOUT_FRIEND;
    CgiGetFriendList();
    instance_ = this;
  }
  // Clears the shared pointer, so that nothing is left pointing at a destroyed object.
  ~KnownFriends() override { instance_ = nullptr; }
  void PlayBonus(int) override {}

 protected:
  Bytes Request(const String&, const String&) const override {
    // Commas part the players and bars the fields: id, name, state, minutes played and one more.
    // State 3 is a friend and 1 a request. Ann's 125 minutes appear as "2h 5m" and Cy's 30 as "0h
    // 30m"; of the two requests the list names Cy and counts Dee as "1 more".
    return StringEx::GetBytes(u"1|Ann|3|125|0,2|Bob|3|61|0,9|Cy|1|30|0,10|Dee|1|5|0");
  }
};

// Each type of the friend screen shows its own texts, with the player it is about, once its worker has ended.
TEST(FriendScreensTest, EachTypeShowsWhatItIsAbout) {
  TempPlayerFolder folder;
  Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
  player.NewPark();
  KnownFriends friends;
  const Ref<Friend> ann = friends.Friends().First();
  const Ref<Friend> cy = friends.Requests().First();
  using F = FriendForm;
  struct Case {
    int type;
    Ref<Friend> about;
    // Frames to run once the worker has ended, for screens that reveal their parts over time. The
    // play bonus has its heading but no "Take" at 12 frames, and has the button at 40.
    int frames;
    std::vector<const char16_t*> seen;
    std::vector<const char16_t*> unseen;
  };
  // A type may appear with different players, because its words depend on them: TYPE_REFUSE offers
  // "Refuse" for Cy, who only asked, and "Delete" for Ann, who is a friend already.
  const Case cases[] = {
      {F::TYPE_INPUT_NAME, nullptr, 20, {u"Before you play", u"Enter your nickname", u"Click here", u"OK"}, {}},
      {F::TYPE_RENAME, nullptr, 20, {u"Enter a new nickname", u"Me", u"OK"}, {u"Before you play"}},
      {F::TYPE_SEARCH, nullptr, 20, {u"Your ID (click to share)", u"Search by ID", u"Type here", u"Search"}, {}},
      {F::TYPE_FRIEND_LIST,
       nullptr,
       20,
       {u"Me  5h 45m 1/2", u"1h 17m", u"Cy", u"sent you a request.", u"1 more", u"Ann", u"2h 5m", u"Bob",
        u"Find a friend", u"About", u"Share ID"},
       {}},
      {F::TYPE_APPLY, ann, 20, {u"Friend Request", u"Ann", u"Played 2h 5m", u"Send"}, {}},
      {F::TYPE_APPLY, nullptr, 20, {u"Report", u"Nobody has this ID."}, {u"Send"}},
      {F::TYPE_APPLY_CONFIRM, ann, 20, {u"Ann", u"has your request.", u"Tell them", u"Close"}, {}},
      {F::TYPE_APPROVE, cy, 20, {u"Cy", u"sent you a request.", u"Played 0h 30m", u"Approve", u"Refuse"}, {}},
      {F::TYPE_APPROVE2, cy, 60, {u"Friend Approved", u"New friend", u"Cy", u"Keep playing for a bonus!"}, {}},
      {F::TYPE_REFUSE, cy, 20, {u"Check", u"Played 0h 30m", u"*They will not be told*", u"Refuse"}, {u"Delete"}},
      {F::TYPE_REFUSE, ann, 20, {u"Delete"}, {u"Refuse"}},
      {F::TYPE_REFUSE2, ann, 20, {u"Remove Ann", u"Delete"}, {u"Played 2h 5m"}},
      {F::TYPE_ABOUT_FRIEND, nullptr, 20, {u"About Friends", u"Close"}, {}},
      {F::TYPE_PLAY_BONUS1, nullptr, 12, {u"Friend Bonus (every 40 min)"}, {u"Take"}},
      {F::TYPE_PLAY_BONUS1, nullptr, 40, {u"m from friends", u"Take", u"Later"}, {}},
      {F::TYPE_NEW_FRIEND_BONUS1, nullptr, 40, {u"Friend Bonus", u"Take"}, {u"m from friends"}},
      {F::TYPE_PLAY_BONUS2, nullptr, 60, {u"Report", u"Friend bonus!", u"12 tickets"}, {}},
      {F::TYPE_NEW_FRIEND_BONUS2, ann, 60, {u"Friend bonus!", u"Ann", u"is now your friend!"}, {}},
  };
  for (const Case& c : cases) {
    const Ref<FriendForm> form = New<FriendForm>(c.type, c.about);
    // Set before the push, so the form has it from its first frame; the bonus screen turns it into
    // "12 tickets". Types that do not show it are given it too.
    form->value1_ = 12;
    FormManager::GetInstance().Push(form);
    // An empty th_ looks the same before a worker starts and after it ends, so the form gets two
    // frames before the wait.
    player.Frames(2);
    player.AwaitWork("the friend list", [&] { return !form->th_; });
    player.Frames(c.frames);
    for (const char16_t* text : c.seen) EXPECT_TRUE(player.Sees(String(text))) << c.type << ": " << String(text).ToUtf8();
    for (const char16_t* text : c.unseen) EXPECT_FALSE(player.Sees(String(text))) << c.type << ": " << String(text).ToUtf8();
    // Clears the screen, so that the texts of this case cannot be taken for those of the next.
    player.CloseAll();
  }
}

// A click on a row or a command of the list lands in its region and opens what it stands for.
TEST(FriendScreensTest, ClicksOnTheListOpenTheirScreens) {
  TempPlayerFolder folder;
  Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
  player.NewPark();
  KnownFriends friends;
  // Gives -1 when the top form is no friend screen, so a click that opens nothing of the kind
  // fails the comparison instead of reading through a null pointer.
  const auto topType = [] {
    const auto* top = dynamic_cast<FriendForm*>(FormManager::GetInstance().GetTopForm().Get());
    return top ? top->type_ : -1;
  };
  struct Case {
    const char16_t* clicked;
    int opened;
  };
  // The texts stand for the different kinds of row and command: search, request, friend and help.
  // A click on a friend opens TYPE_REFUSE, the screen that offers to remove him.
  const Case cases[] = {
      {u"Find a friend", FriendForm::TYPE_SEARCH},
      {u"sent you a request.", FriendForm::TYPE_APPROVE},
      {u"Bob", FriendForm::TYPE_REFUSE},
      {u"About", FriendForm::TYPE_ABOUT_FRIEND},
  };
  for (const Case& c : cases) {
    // A new list for each click, since the one before has opened another screen on top of its own.
    const Ref<FriendForm> list = New<FriendForm>(FriendForm::TYPE_FRIEND_LIST);
    FormManager::GetInstance().Push(list);
    player.Frames(2);
    player.AwaitWork("the friend list", [&] { return !list->th_; });
    player.Frames(20);
    player.Tap(String(c.clicked));
    player.Frames(20);
    EXPECT_EQ(topType(), c.opened) << String(c.clicked).ToUtf8();
    player.CloseAll();
  }
}

}  // namespace
}  // namespace merrow
