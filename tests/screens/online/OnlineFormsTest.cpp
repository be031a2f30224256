/*
 * Checks the online screens' text, address and parsing rules by calling them directly, with
 * made-up replies and no server. Most of these rules are static functions, and some read static
 * fields or the configuration, which the tests set first and partly put back afterwards. The
 * friend list is the exception: it needs a form and a friend service that answers with a prepared
 * reply.
 */
#include <gtest/gtest.h>

#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/StringEx.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "screens/online/ConnectForm.h"
#include "screens/online/FriendForm.h"
#include "screens/online/HttpForm.h"
#include "screens/online/LoginForm.h"
#include "screens/online/MigrationForm.h"
#include "screens/online/VelmoAccountConnect.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

TEST(ConnectFormTest, TheStatusLineCountsDotsAndShowsTheRate) {
  // A rate of -1 means that there is none to show. The word is compared whole, the tail only with
  // the end of the line.
  struct Case {
    int type, frame, rate;
    const char16_t* word;
    const char16_t* tail;
  };
  // While connecting, the word changes at frame 40. The dots go by steps of four frames: for
  // DISP_TYPE_LOAD the table has two at frame 4, three at 11, none at 12 and one again at 16. With
  // a rate, the percentage stands before the dots.
  const Case cases[] = {
      {ConnectForm::DISP_TYPE_CONNECT, 0, -1, u"通信中", u"."},
      {ConnectForm::DISP_TYPE_CONNECT, 39, -1, u"通信中", u""},
      {ConnectForm::DISP_TYPE_CONNECT, 40, -1, u"読込中", u"."},
      {ConnectForm::DISP_TYPE_LOAD, 4, -1, u"読込中", u".."},
      {ConnectForm::DISP_TYPE_LOAD, 11, -1, u"読込中", u"..."},
      {ConnectForm::DISP_TYPE_LOAD, 12, -1, u"読込中", u""},
      {ConnectForm::DISP_TYPE_LOAD, 16, -1, u"読込中", u"."},
      {ConnectForm::DISP_TYPE_LOAD_RESOURCE, 0, 45, u"読込中 (1 / 2) ", u"45%."},
      {ConnectForm::DISP_TYPE_MAP, 0, -1, u"まもなく到着します", u"."},
  };
  for (const Case& c : cases) {
    ConnectForm::dispType_ = c.type;
    ConnectForm::frame_ = c.frame;
    ConnectForm::rate_ = c.rate;
    EXPECT_EQ(ConnectForm::StatusWord(), String(c.word)) << c.frame;
    EXPECT_TRUE(ConnectForm::StatusText().EndsWith(String(c.tail))) << ConnectForm::StatusText().ToUtf8();
  }
  // The rate is static and outlives the test, so it goes back to "none" for whatever asks for the
  // status line next.
  ConnectForm::rate_ = -1;
}

// The dots number frame / 4, starting again after three: 3 gives none, 4 gives one, 15 gives three
// and 16 none again. Unlike the status line above, this one starts without a dot.
TEST(HttpFormTest, TheIndicatorGainsADotEveryFourFrames) {
  EXPECT_EQ(HttpForm::IndicatorText(3), u"Transmission");
  EXPECT_EQ(HttpForm::IndicatorText(4), u"Transmission.");
  EXPECT_EQ(HttpForm::IndicatorText(15), u"Transmission...");
  EXPECT_EQ(HttpForm::IndicatorText(16), u"Transmission");
}

// Writes the records one after another into one block, as ReadDownload expects them. An empty
// record still counts as one.
Bytes Records(std::initializer_list<Bytes> records) {
  ByteArrayOutputStream stream;
  for (const Bytes& record : records) StreamUtil::Write(stream, record, true);
  return stream.ToByteArray();
}

// Nothing is written, and the server is not told "complete", unless both records load.
TEST(MigrationFormTest, ADownloadMustHoldASystemSaveAndAnEmptyOrLoadingSlot) {
  const Bytes system = AppData::MakeSystemSave()->ToByteArray();
  const Bytes park = AppData::MakeParkSave()->ToByteArray();
  const Bytes rubbish = StringEx::GetBytes(u"no save at all, only words");
  EXPECT_EQ(MigrationForm::ReadDownload(Records({system, park})).Length(), 2);
  // An empty second record is accepted and still makes two, while the system save may not be
  // missing or unreadable.
  EXPECT_EQ(MigrationForm::ReadDownload(Records({system, Bytes(0)})).Length(), 2);
  // The count must be exactly two: one record or three are refused even if each of them is a good
  // save.
  EXPECT_THROW(MigrationForm::ReadDownload(Records({system})), Exception);
  EXPECT_THROW(MigrationForm::ReadDownload(Records({system, park, park})), Exception);
  EXPECT_THROW(MigrationForm::ReadDownload(Records({rubbish, park})), Exception);
  EXPECT_THROW(MigrationForm::ReadDownload(Records({system, rubbish})), Exception);
  // Bare words without any record around them must be refused with an exception too, not read as
  // an empty download.
  EXPECT_THROW(MigrationForm::ReadDownload(rubbish), Exception);
}

TEST(MigrationFormTest, TheAnchorPlacesInTheArea) {
  // The arguments are the size of the thing, its offset and the size of the area. Centred, the
  // free space is halved: (100 - 20) / 2 = 40 and (50 - 10) / 2 = 20.
  EXPECT_EQ(MigrationForm::GetAnchorPos(20, 10, 0, 0, 100, 50, Graphics::ANCHOR_CENTER), (std::array<int, 2>{40, 20}));
  // At the right and bottom all the free space comes first, then the offset is added: 100 - 20 + 1
  // = 81 and 50 - 10 + 2 = 42.
  EXPECT_EQ(MigrationForm::GetAnchorPos(20, 10, 1, 2, 100, 50, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM),
            (std::array<int, 2>{81, 42}));
}

TEST(VelmoAccountConnectTest, OnlyARecordOfThreeFieldsCounts) {
  // No reply, an error number alone, and records of two or four fields all come back empty, so a
  // caller can test the result before it reads a field.
  EXPECT_FALSE(VelmoAccountConnect::ParseRecord(nullptr));
  EXPECT_FALSE(VelmoAccountConnect::ParseRecord(StringEx::GetBytes(u"-99")));
  EXPECT_FALSE(VelmoAccountConnect::ParseRecord(StringEx::GetBytes(u"12,CODE")));
  EXPECT_FALSE(VelmoAccountConnect::ParseRecord(StringEx::GetBytes(u"12,CODE,1700000000,x")));
  // A byte order mark at the head of the reply must not keep the record from being read.
  const Array<String> record = VelmoAccountConnect::ParseRecord(StringEx::GetBytes(u"\uFEFF12,CODE,1700000000"));
  ASSERT_TRUE(record);
  EXPECT_EQ(record[1], u"CODE");
}

TEST(LoginFormTest, PageAddressesEncodeTheValuesButNotTheKey) {
  Config::NUMB_SERVER = u"https://numb.test/";
  Config::VELMO_ACOUNT_SERVER = u"https://account.test/";
  // The values are encoded character by character, plain letters included, so "a+b" becomes
  // %61%2B%62. The key goes in as it is; it is the second argument here and the third in the
  // friend search.
  EXPECT_EQ(LoginForm::LoginPageUrl(u"a+b", u"0123456789ab", u"x/y"),
            u"https://numb.test/html/login.html?keyword1=%61%2B%62&keyword2=0123456789ab&keyword3=%78%2F%79");
  EXPECT_EQ(LoginForm::FriendSearchUrl(u"u", u"p", u"k"),
            u"https://account.test/friend_find.php?keyword=%75&keyword1=%70&keyword2=k");
  // The addresses are shared by the whole program, so they are emptied again once the test has
  // used them.
  Config::NUMB_SERVER = Config::VELMO_ACOUNT_SERVER = u"";
}

TEST(LoginFormTest, TheInstallKeyIsTwelveHexDigitsAndTheLinkCanBeReset) {
  ScopedConfig config;
  TempPlayerFolder folder;
  LoginForm::SetKey();
  const String key = LoginForm::GetKey();
  ASSERT_EQ(key.Length(), 12);
  EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); }));
  EXPECT_FALSE(LoginForm::IsLogined());
  // Resetting the link must leave the install key alone, which is why the key read earlier is
  // compared again.
  LoginForm::ResetUsrObjId();
  EXPECT_EQ(LoginForm::GetKey(), key);
}

TEST(FriendFormTest, OwnIdsAreGroupedInThrees) {
  // Groups are counted from the right, so a short group stands in front: "1234" becomes "1,234".
  // Up to three digits stay without a comma.
  EXPECT_EQ(FriendForm::GroupDigits(u"7"), u"7");
  EXPECT_EQ(FriendForm::GroupDigits(u"1234"), u"1,234");
  EXPECT_EQ(FriendForm::GroupDigits(u"123456789"), u"123,456,789");
}

// Answers the list request with a fixed reply.
class ListedFriends : public FriendData {
 public:
  explicit ListedFriends(String reply) : reply_(std::move(reply)) {}
  void PlayBonus(int) override {}

 protected:
  Bytes Request(const String&, const String&) const override { return StringEx::GetBytes(reply_); }

 private:
  String reply_;
};

TEST(FriendFormTest, TheRequestRowComesFirstOnSeveralPagesAndLastOnOne) {
  using Row = FriendForm::Row;
  // `most` is the limit of friends and `index` the row asked for. `friendIndex` is the place in
  // the friend list, or -1 when the row is no friend's.
  struct Case {
    const char16_t* reply;
    int most, index;
    Row row;
    int friendIndex;
  };
  // With a limit of 30 the request row takes index 0 and moves the friends down by one, so index 2
  // is friend 1. With 15 the friends start at 0 and the request row is the last, 14. The search
  // row follows the last friend, and an index of 30 is past the end.
  const Case cases[] = {
      {u"1|a|3|0|0,2|b|3|0|0", 30, 1, Row::Friend, 1},
      {u"1|a|3|0|0,2|b|3|0|0", 30, 2, Row::Search, -1},
      {u"1|a|3|0|0,2|b|3|0|0", 30, 30, Row::None, -1},
      {u"1|a|3|0|0,2|b|3|0|0,9|c|1|0|0", 30, 0, Row::Request, -1},
      {u"1|a|3|0|0,2|b|3|0|0,9|c|1|0|0", 30, 2, Row::Friend, 1},
      {u"1|a|3|0|0,9|c|1|0|0", 15, 14, Row::Request, -1},
      {u"1|a|3|0|0,9|c|1|0|0", 15, 0, Row::Friend, 0},
      {u"1|a|3|0|0,9|c|1|0|0", 1, 0, Row::Friend, 0},  // Full: no request row.
  };
  for (const Case& c : cases) {
    ListedFriends friends{String(c.reply)};
    friends.FRIEND_MAX = c.most;
    friends.CgiGetFriendList();
    FriendForm form(FriendForm::TYPE_FRIEND_LIST);
    // The form only points at the service, which is declared first and so outlives it.
    form.friendData_ = &friends;
    // Neither a place in the list nor the -1 for "no friend", so the check below also shows that
    // RowAt has set it.
    int friendIndex = -2;
    EXPECT_EQ(form.RowAt(c.index, friendIndex), c.row) << String(c.reply).ToUtf8() << " " << c.index;
    EXPECT_EQ(friendIndex, c.friendIndex) << c.index;
    // Rounds up, so a last page that is only partly filled still counts.
    EXPECT_EQ(form.Pages(), (c.most + FriendForm::FRIEND_LIST_MAX - 1) / FriendForm::FRIEND_LIST_MAX);
  }
}

// The detail after "&" makes a report; "|" only breaks lines in the service's text.
TEST(FriendFormTest, AnErrorTextWithADetailBecomesAReport) {
  // The second argument takes the place of <0> without its trailing control character, and the
  // words before the "&" are not part of the message: what remains is the name followed by the
  // detail.
  const Ref<MyFormBase> report = FriendForm::MakeErrorDialog(u"通信|できません&<0>さんは上限です", u"あ\b");
  const auto* form = dynamic_cast<FriendForm*>(report.Get());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->type_, FriendForm::TYPE_ERROR_MSG);
  EXPECT_EQ(form->text_, String(u"あさんは上限です"));
  ASSERT_NE(form->textLay_, nullptr);
  EXPECT_TRUE(form->textLay_->IsEnd()) << "the report's message must show without waiting for a typewriter";
  // Without an "&" the result is another kind of dialog, so the cast gives null.
  EXPECT_EQ(dynamic_cast<FriendForm*>(FriendForm::MakeErrorDialog(u"一行だけ").Get()), nullptr);
}

}  // namespace
}  // namespace merrow
