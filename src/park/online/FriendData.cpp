/*
 * Talks to the online friend service, keeps the friend and request lists its replies bring, and
 * counts the friends' play minutes towards a bonus. A call goes out through Request, ParseFriends
 * turns the reply into Friend entries, and HandOverLists puts them in place under listsLock_.
 * RefreshFriendList chains the steps in a fixed order: fetch, account, save, because the
 * accounting reads the lists just handed over. Numbers and the nickname live in friSave_, while
 * the history and the new friends live in lists; Pack must copy them into the record before it is
 * written, and Unpack brings them back after loading.
 */
#include "park/online/FriendData.h"

#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/JInteger.h"
#include "framework/base/JString.h"
#include "framework/base/Log.h"
#include "framework/base/URLDecoder.h"
#include "framework/base/URLEncoder.h"
#include "framework/base/VelmoException.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/text/Language.h"
#include "park/online/VelmoService.h"
#include "park/state/AppData.h"
#include "park/state/AppPlugin.h"

namespace merrow {
namespace {

constexpr int kHistoryEntryMinBytes = 2 + 4 + 4;   // An empty text and two ints.
// Two text lengths of 2 bytes each and three ints: 16 bytes for an entry whose texts are empty.
constexpr int kNewFriendEntryMinBytes = 2 + 12 + 2;

// Reply pieces lose every character up to the blank at both ends; empty pieces stay.
String TrimBlanks(const String& text) {
  int begin = 0, end = text.Length();
  while (begin < end && text[begin] <= u' ') ++begin;
  while (end > begin && text[end - 1] <= u' ') --end;
  return text.Slice(begin, end);
}

int ParseField(const String& text) { return JInteger::ParseInt(text); }

// Checks a count before anything is read on the strength of it. With 10-byte entries and 45 bytes
// left, a count of 4 passes (40) and 5 throws (50). The product is taken in 64 bits, since a huge
// count would overflow an int and slip under the limit.
int ReadCount(InputStream& in, int entryBytes) {
  const int count = StreamUtil::ReadInt(in);
  if (count < 0 || static_cast<int64_t>(count) * entryBytes > in.Available())
    throw IOException(Concat(u"A friend list of ", count, u" entries does not fit its block."));
  return count;
}

String PortalInvitation() {
  const String host = Config::GetHost("android_portal");
  if (host.IsEmpty()) return u"";
  return Concat(host, u"friend/?gm=", Config::PID, u"&dl=store");
}

}  // namespace

// --- Friend

Friend::Friend(String friendId, const String& name, int state, int minute, int updated)
    : friendId_(std::move(friendId)), name_(WithNameEnd(name)), state_(state), minute_(minute), updated_(updated) {}

int Friend::friendIdInt_() const { return JInteger::ParseInt(friendId_); }

// Adds the end mark only when it is missing, so a name may pass through here repeatedly: "Ann"
// gains the mark once and then stays as it is. A null or empty name becomes the mark alone.
String Friend::WithNameEnd(const String& name) {
  const String text = name.IsNull() ? String(u"") : name;
  return !text.IsEmpty() && text[text.Length() - 1] == kNameEnd ? text : Concat(text, kNameEnd);
}

// --- FriendData

FriendData::FriendData() : friSave_(MakeSaveRecord()) {}

FriendData::~FriendData() {
  // Another client may have taken the slot by now; only the one it points to may clear it.
  if (instance_ == this) instance_ = nullptr;
}

// Each slot must exist from the start, because Pack and the accessors index the arrays directly.
// The empty blocks are what Unpack takes as nothing saved.
Ref<Property> FriendData::MakeSaveRecord() {
  Array<String> strs(FRISAVES_END);
  strs[FRISAVES_FRIEND_NAME] = u"";
  Array<Bytes> bins(FRISAVEB_END);
  for (int i = 0; i < FRISAVEB_END; ++i) bins[i] = Bytes(0);
  return New<Property>(Array<Ref<Property>>(FRISAVEP_END), Array<int>(FRISAVEI_END), Array<int64_t>(FRISAVEL_END),
                       strs, bins);
}

Bytes FriendData::Request(const String& cgi, const String& query) const {
  return VelmoBase::Connect(Concat(cgi, query));
}

// Throws before anything is sent. CgiRandomFriend makes the same check but answers null instead.
void FriendData::RequireRegistered() const {
  if (!CheckRegistFriend()) throw VelmoException(u"The player has no nickname at the friend service.");
}

void FriendData::CgiRegistFriend(const String& name, int minute) {
  // A minute of -1 sends the field empty, while 0 is sent as a real value. The nickname is not
  // stored here; that takes a separate SetFriendName.
  const String minutes = minute == -1 ? String(u"") : Concat(minute);
  Request(u"friend/regist_friend.php", VelmoBase::MakeQuery(u"name", name) + VelmoBase::MakeQuery(u"m", minutes));
}

// Records are split at commas and fields at bars, in the order ID, name, state, minutes, updated.
// Missing tail fields keep the defaults: "12|Ann|3|40,15|Bob" gives a friend Ann with 40 minutes,
// and Bob as STATE_APPLY with 0. A blank reply means no entries rather than one empty entry.
List<Ref<Friend>> FriendData::ParseFriends(const Bytes& reply) {
  List<Ref<Friend>> entries;
  const String text = JString::New(reply);
  if (TrimBlanks(text).IsEmpty()) return entries;
  for (const String& record : text.Split(u',')) {
    const Array<String> fields = record.Split(u'|');
    const auto field = [&](int i) { return i < fields.Length() ? TrimBlanks(fields[i]) : String(); };
    // The name is decoded only after both splits, so an encoded comma or bar inside a name cannot
    // break the record apart.
    auto entry = New<Friend>(field(0), fields.Length() > 1 ? URLDecoder::Decode(field(1)) : String(u""));
    if (fields.Length() > 2) entry->state_ = ParseField(field(2));
    if (fields.Length() > 3) entry->minute_ = ParseField(field(3));
    if (fields.Length() > 4) entry->updated_ = ParseField(field(4));
    entries.Add(entry);
  }
  return entries;
}

List<Ref<Friend>> FriendData::CgiGetFriendList() {
  List<Ref<Friend>> friends, requests;
  try {
    for (const Ref<Friend>& entry : ParseFriends(Request(u"friend/friend_get.php", u""))) {
      // Entries in any other state, such as STATE_APPLY_WAIT, land in neither list.
      if (entry->state_ == Friend::STATE_APPLY) requests.Add(entry);
      if (entry->state_ == Friend::STATE_FRIEND) friends.Add(entry);
    }
  } catch (const std::exception&) {
    // A failed request or an unreadable reply empties both lists, so that the screen does not go
    // on showing old ones, and the caller still gets the error.
    HandOverLists({}, {});
    throw;
  }
  HandOverLists(friends, requests);
  return friends;
}

void FriendData::HandOverLists(List<Ref<Friend>> friends, List<Ref<Friend>> requests) {
  // The lambda borrows the parameters by reference, so it has to finish before RunOnUiThread
  // returns. Both lists change under one lock.
  IApplication::RunOnUiThread([&] {
    const std::lock_guard lock(listsLock_);
    friendList_ = std::move(friends);
    applyList_ = std::move(requests);
  });
}

Ref<Friend> FriendData::CgiSearchFriend(const String& friendId) {
  RequireRegistered();
  const List<Ref<Friend>> found =
      ParseFriends(Request(u"friend/friend_search.php", VelmoBase::MakeQuery(u"friendid", friendId.Trim())));
  return found.IsEmpty() ? nullptr : found.First();
}

void FriendData::CgiApplyFriend(const String& friendId) {
  RequireRegistered();
  Request(u"friend/friend_apply.php",
          VelmoBase::MakeQuery(u"friendid", friendId) + VelmoBase::MakeQuery(u"max", Concat(FRIEND_MAX)));
}

void FriendData::CgiApproveFriend(const String& friendId) {
  RequireRegistered();
  Request(u"friend/friend_approve.php",
          VelmoBase::MakeQuery(u"friendid", friendId) + VelmoBase::MakeQuery(u"max", Concat(FRIEND_MAX)));
}

void FriendData::CgiRefuseFriend(const String& friendId) {
  RequireRegistered();
  Request(u"friend/friend_refuse.php", VelmoBase::MakeQuery(u"friendid", friendId));
}

Ref<Friend> FriendData::CgiRandomFriend() {
  if (!CheckRegistFriend()) return nullptr;
  const List<Ref<Friend>> found = ParseFriends(Request(u"friend/friend_random.php", u""));
  return found.IsEmpty() ? nullptr : found.First();
}

void FriendData::RefreshFriendList() {
  if (!CheckRegistFriend()) return;
  try {
    // Cleared first, so that afterwards the flag speaks only of this refresh. If the fetch throws,
    // the accounting is skipped, and the emptied lists do not make every friend look gone.
    friendDataUpdated_ = false;
    CgiGetFriendList();
    IApplication::RunOnUiThread([this] { AccountPlayTime(); });
    VelmoService::GetInstance().Save();
  } catch (const std::exception& error) {
    if (Config::PRINT) Log::Info(u"RefreshFriendList", error);
    friendDataUpdated_ = false;
    throw;
  }
}

// Minutes that friends add since they were last counted; a friend met for the first time counts whole.
void FriendData::AccountPlayTime() {
  const std::lock_guard lock(listsLock_);
  int sum = 0;
  const auto account = [&](const Ref<Friend>& entry) {
    for (FriendPlayTimeData& seen : friendHistory_) {
      if (seen.friendId_ != entry->friendId_) continue;
      if (entry->IsFriend()) {
        // Only growth counts: from 50 to 80 minutes adds 30. A fall from 50 to 40 adds 0, but 40
        // becomes the new base.
        sum += std::max(0, entry->minute_ - seen.minute_);
        seen.minute_ = entry->minute_;
      }
      seen.state_ = entry->state_;
      return;
    }
    if (entry->IsFriend()) {
      friendHistory_.Add({entry->friendId_, entry->minute_, entry->state_});
      sum += entry->minute_;
      newFriendList_.Add(entry);
    }
    // Reached only by entries without a history. A pending request is not added to the history, so
    // it raises the flag again at each refresh until it is answered.
    friendDataUpdated_ = true;
  };
  for (const Ref<Friend>& entry : friendList_) account(entry);
  for (const Ref<Friend>& entry : applyList_) account(entry);
  friSave_->ints[FRISAVEI_MINUTE_DIFF] += sum;
  friSave_->ints[FRISAVEI_MINUTE_TOTAL] += sum;

  // Friends no longer listed are marked but keep their minutes. One who left at 90 and comes back
  // with 100 adds 10, not 100.
  for (FriendPlayTimeData& seen : friendHistory_) {
    if (seen.state_ != Friend::STATE_FRIEND) continue;
    const bool listed = std::any_of(friendList_.begin(), friendList_.end(),
                                    [&](const Ref<Friend>& entry) { return entry->friendId_ == seen.friendId_; });
    if (!listed) seen.state_ = -1;
  }
}

bool FriendData::UpdateRandomFriend() {
  Ref<Friend> found;
  try {
    // The request runs before the lock is taken, so readers of the lists do not wait for the
    // network. After a failure `found` is still null and replaces the earlier player.
    found = CgiRandomFriend();
  } catch (const std::exception& error) {
    if (Config::PRINT) Log::Info(u"UpdateRandomFriend", error);
  }
  const std::lock_guard lock(listsLock_);
  randomFriend_ = found;
  return randomFriend_ != nullptr;
}

bool FriendData::ExistRandomFriend() const { return GetRandomFriend() != nullptr; }

Ref<Friend> FriendData::GetRandomFriend() const {
  const std::lock_guard lock(listsLock_);
  return randomFriend_;
}

int FriendData::GetPlayBonus() const {
  if (PLAY_BONUS_MAX == 0 || PLAY_BONUS_INTERVAL_MINUTE == 0) return 0;
  // With 40 minutes a ticket and a cap of 20, 130 minutes give 3 tickets and 1000 give 20 instead
  // of 25. A zero in either setting turns the bonus off and keeps the division valid.
  return std::min(PLAY_BONUS_MAX, friSave_->ints[FRISAVEI_MINUTE_DIFF] / PLAY_BONUS_INTERVAL_MINUTE);
}

void FriendData::UpdatePlayTime() {
  friSave_->ints[FRISAVEI_MINUTE_MY] = static_cast<int>(AppData::GetInstance().GetPlayTimeMillis() / kMinuteMillis);
}

void FriendData::SetFriendName(const String& name) {
  IApplication::RunOnUiThread([&] { friSave_->strs[FRISAVES_FRIEND_NAME] = name; });
}

String FriendData::GetFriendID() const { return VelmoService::GetInstance().GetFriendId(); }

// The limit counts the untrimmed name, outer blanks included; a max of -1 means no limit. A name
// that cannot be URL-encoded is refused here, before it could fail inside a request.
bool FriendData::IsEffectiveRegistName(const String& name, int max) {
  if (name.IsNullOrEmpty() || name.Trim().IsEmpty()) return false;
  if (max != -1 && name.Length() > max) return false;
  try {
    return !URLEncoder::Encode(name).Trim().IsEmpty();
  } catch (const std::exception&) {
    return false;
  }
}

void FriendData::ActionSendMail(const String& subject, const String& text) { AppPlugin::LaunchMailer(subject, text); }

List<Ref<Friend>> FriendData::Friends() const {
  const std::lock_guard lock(listsLock_);
  return friendList_;
}

List<Ref<Friend>> FriendData::Requests() const {
  const std::lock_guard lock(listsLock_);
  return applyList_;
}

List<Ref<Friend>> FriendData::NewFriends() const {
  const std::lock_guard lock(listsLock_);
  return newFriendList_;
}

List<FriendPlayTimeData> FriendData::History() const {
  const std::lock_guard lock(listsLock_);
  return friendHistory_;
}

void FriendData::RemoveNewFriend(const Ref<Friend>& entry) {
  const std::lock_guard lock(listsLock_);
  newFriendList_.Remove(entry);
}

// --- The save block

void FriendData::Pack() {
  const std::lock_guard lock(listsLock_);
  ByteArrayOutputStream history;
  StreamUtil::WriteInt(history, friendHistory_.Count());
  for (const FriendPlayTimeData& seen : friendHistory_) {
    StreamUtil::WriteString(history, seen.friendId_);
    StreamUtil::WriteInt(history, seen.minute_);
    StreamUtil::WriteInt(history, seen.state_);
  }
  ByteArrayOutputStream added;
  StreamUtil::WriteInt(added, newFriendList_.Count());
  for (const Ref<Friend>& entry : newFriendList_) {
    StreamUtil::WriteString(added, entry->friendId_);
    StreamUtil::WriteInt(added, entry->state_);
    StreamUtil::WriteInt(added, entry->minute_);
    StreamUtil::WriteInt(added, entry->updated_);
    StreamUtil::WriteString(added, entry->name_);
  }
  friSave_->bins[FRISAVEB_FRIEND_HISTORY] = history.ToByteArray();
  friSave_->bins[FRISAVEB_NEW_FRIEND] = added.ToByteArray();
}

// Both blocks are read into local lists and swapped in together at the end, so an exception
// halfway leaves the current lists untouched.
void FriendData::Unpack() {
  const Bytes historyBlock = friSave_->bins[FRISAVEB_FRIEND_HISTORY];
  if (historyBlock.IsNullOrEmpty()) return;
  List<FriendPlayTimeData> history;
  {
    ByteArrayInputStream in(historyBlock);
    for (int count = ReadCount(in, kHistoryEntryMinBytes); count > 0; --count) {
      FriendPlayTimeData seen;
      seen.friendId_ = StreamUtil::ReadString(in);
      seen.minute_ = StreamUtil::ReadInt(in);
      seen.state_ = StreamUtil::ReadInt(in);
      history.Add(seen);
    }
  }
  List<Ref<Friend>> added;
  const Bytes addedBlock = friSave_->bins[FRISAVEB_NEW_FRIEND];
  if (!addedBlock.IsNullOrEmpty()) {
    ByteArrayInputStream in(addedBlock);
    for (int count = ReadCount(in, kNewFriendEntryMinBytes); count > 0; --count) {
      auto entry = New<Friend>();
      entry->friendId_ = StreamUtil::ReadString(in);
      entry->state_ = StreamUtil::ReadInt(in);
      entry->minute_ = StreamUtil::ReadInt(in);
      entry->updated_ = StreamUtil::ReadInt(in);
      entry->name_ = Friend::WithNameEnd(StreamUtil::ReadString(in));
      added.Add(entry);
    }
  }
  const std::lock_guard lock(listsLock_);
  friendHistory_ = history;
  newFriendList_ = added;
}

Bytes FriendData::Write() {
  Pack();
  return friSave_->ToByteArray();
}

void FriendData::Load(const Bytes& data) {
  const Ref<Property> record = MakeSaveRecord();
  // Loads into a fresh record first: if this throws, the record in use stays.
  record->Load(data);
  friSave_ = record;
  Unpack();
  // Sets the base for this session: if the total is 300 at loading and a refresh adds 30, it
  // stands at 330 against a previous 300.
  friSave_->ints[FRISAVEI_MINUTE_PREVIOUS] = friSave_->ints[FRISAVEI_MINUTE_TOTAL];
}

void FriendData::InitializeData() {
  alreadyCheckPlayTimeBonus_ = false;
  alreadyCheckNewFriendBonus_ = false;
}

// --- MyFriend

namespace {
Ref<MyFriend> myFriend;
}

MyFriend& MyFriend::GetInstance() {
  if (!myFriend) instance_ = (myFriend = New<MyFriend>()).Get();
  return *myFriend;
}

// Drops the owning reference. The destructor then resets instance_, and the next GetInstance makes
// a new client, so references fetched earlier must not be kept.
void MyFriend::DestroyInstance() { myFriend = nullptr; }

// The <0> in the introduction stays open for the player's ID. The download address is appended
// last for both languages, and without a portal host the text simply ends there.
MyFriend::MyFriend() {
  if (Language::Japanese()) {
    INTRODUCTION_SUBJECT = INTRODUCTION_APPLY_SUBJECT = u"フレンド申請 メロウヒル譚";
    INTRODUCTION_APPLY_TEXT = u"メロウヒル譚 で\nフレンド申請したよ!\n承認してね。";
    INTRODUCTION_TEXT = u"メロウヒル譚 をインストールして\nフレンドで\nID：「<0>」\nを探してね。\n\nDLはこっちだよ\n";
  } else {
    INTRODUCTION_SUBJECT = INTRODUCTION_APPLY_SUBJECT = u"Friend Request (Merrow Hill Tales)";
    INTRODUCTION_APPLY_TEXT = u"I'd like to be friends in Merrow Hill Tales for Android. Please approve my request!";
    INTRODUCTION_TEXT =
        u"Try Merrow Hill Tales for Android and search for the ID \"<0>\" to find me.<br><br>You can download the app "
        u"here:<br>";
  }
  INTRODUCTION_TEXT += PortalInvitation();
}

void MyFriend::PlayBonus(int value) { AppData::GetInstance(); }

}  // namespace merrow
