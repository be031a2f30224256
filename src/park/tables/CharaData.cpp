/*
 * Holds the values of a kind of character and works out what depends on the park: its name, its
 * speed, its favourite mascot and whether it is a fan. Fan status is derived from the wish rows
 * and then switches the money rate and speed between two settings. New kinds are announced through
 * a flag on each row, which is set, queried and dropped by the static methods, with reviewers kept
 * apart from the other guests.
 */
#include "park/tables/CharaData.h"

#include "framework/data/StreamUtil.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/AreaData.h"
#include "park/tables/Data.h"
#include "park/tables/MascotData.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/SnsData.h"
#include "park/tables/StaffData.h"
#include "park/tables/WishData.h"
#include "park/util/Define.h"
#include "park/util/Format.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void CharaData::ReadColumns(StringArrayStream& cells) {
  category = cells.GetEnum<CharaCategory>();
  name = cells.GetString();
  spawnAreaId = cells.GetInt();
  spawnRate = cells.GetInt();
  res = cells.GetInt();
  imgId = cells.GetInt();
  gender = cells.GetEnum<Gender>();
  termScript = cells.GetIntDoubleArray();
  explain = cells.GetString();
  favorite1 = cells.GetInt();
  favorite2 = cells.GetInt();
  favoriteSeason = cells.GetInt();
  mascotSequence = cells.GetString();
  favoriteMascot = cells.GetString();
  initStatuses = cells.GetIntArray();
  maxStatuses = cells.GetIntArray();
  searchRange = cells.GetInt();
  maxSearchRange = cells.GetInt();
  minSpeedRate = cells.GetInt();
  maxSpeedRate = cells.GetInt();
  excitementRate = cells.GetInt();
  maxEmotionValue = cells.GetInt();
  staffId = cells.GetInt();
  mascotId = cells.GetInt();
  paradeElementId = cells.GetInt();
  rivalId = cells.GetInt();
  fanScript = cells.GetIntDoubleArray();
  postTextIds = cells.GetIntArray();
  flag = cells.GetInt();
}

String CharaData::Name() const { return mascotId >= 0 ? Data::Mascot[mascotId].Name : name; }

// Only guest kinds outside Japanese go through the text template, with the name put in place of
// <0>.
String CharaData::NameInSentence() const { return IsGuestKind() && !Jp() ? LT(u"その<0>", Name()) : Name(); }

StaffData* CharaData::GetStaffData() const { return Data::Staff.Find(staffId); }
MascotData* CharaData::GetMascotData() const { return Data::Mascot.Find(mascotId); }
ParadeElementData* CharaData::GetParadeElementData() const { return Data::ParadeElement.Find(paradeElementId); }
SnsData* CharaData::SNSReviewData() const { return Data::Sns.Find(SNSReviewId); }

bool CharaData::IsAppearanceAreaOpened() const {
  const AreaData* area = Data::Area.Find(spawnAreaId);
  // A kind tied to no area finds no row and counts as opened.
  return !area || area->isUnlocked();
}

// The rate is a percentage of the default speed, so 150 gives one and a half times it. The cast
// comes first so that the division keeps its fraction.
float CharaData::Speed() const { return static_cast<float>(SpeedRate()) * Define::DEFAULT_MOVE_SPEED / 100; }

int CharaData::GetMoneyRate() const { return IsFan ? Define::FANS_MONEY_RATE : 100; }

Array<int> CharaData::FavoriteParams() const {
  // Const fixes only the array handle; the elements can still be written through it.
  const Array<int> mascotIds(mascotSequence.Length());
  // "201" becomes {2, 0, 1}. With one digit a mascot, only rows 0 to 9 can be named.
  std::ranges::transform(mascotSequence, mascotIds.begin(), [](char16_t digit) { return digit - u'0'; });
  return mascotIds;
}

int CharaData::GetFavoriteMascotId() const {
  // The column serves only as a switch here; the choice itself rests on `mascotSequence`.
  if (favoriteMascot.IsNullOrEmpty()) return -1;
  constexpr int kPrizePoints[] = {5, 4, 3, 2, 1};
  constexpr int kMaxLevelPoints = 5;

  const Array<int> preference = FavoriteParams();
  int favoriteId = -1;
  int bestScore = 0;
  for (const MascotData& mascot : Data::Mascot) {
    const int prize = mascot.GetFavoritePrize(preference);
    // Skips mascots that are not main, are out of stock, or have no place among the first five.
    if (!mascot.IsMain() || mascot.Stock <= 0 || prize < 0 || prize >= std::ssize(kPrizePoints)) continue;
    // The place outweighs the level: first place at level 1 scores 51, second place at level 5 or
    // above only 45. Without the cap on the level, a high one could overturn the order of
    // preference.
    const int score = std::min(mascot.Level, kMaxLevelPoints) + 10 * kPrizePoints[prize];
    if (score > bestScore) {
      bestScore = score;
      favoriteId = mascot.id;
    }
  }
  return favoriteId;
}

void CharaData::UpdateIsFan() {
  // A single uncompleted wish is enough to prevent it, while a kind with no wish rows at all is a
  // fan at once. The result is stored, so this must run again after a wish changes state or a save
  // is read.
  IsFan = CanBeFan() && !Data::Wish.Any([&](const WishData& wish) {
    return wish.charaId == id && wish.state_ != WishData::STATE_COMPLETED;
  });
}

void CharaData::UpdateIsFans() {
  for (CharaData& chara : Data::Chara) chara.UpdateIsFan();
}

void CharaData::RequestNewCustomers(const List<int>& ids) {
  for (const int charaId : ids) {
    // Ids without a row are skipped, and repeated ids do no harm.
    if (CharaData* chara = Data::Chara.Find(charaId)) chara->RequestNewCustomer = true;
  }
}

bool CharaData::IsRequestNewCustomers(bool reviewer) {
  // The lock hides the requests without clearing them, so they show up again once it is lifted.
  if (AppData::GetInstance().CheckSaveFlag(GameFlag::NewCustomerLocked)) return false;
  return Data::Chara.Any(
      [&](const CharaData& chara) { return chara.RequestNewCustomer && chara.IsReviewer() == reviewer; });
}

void CharaData::DropNewCustomerRequests(bool reviewer) {
  for (CharaData& chara : Data::Chara) {
    if (chara.IsReviewer() == reviewer) chara.RequestNewCustomer = false;
  }
}

// Leaves `DailyEnterCount`, `TimelinePostFlag` and `SNSReviewId` alone; they get their starting
// values from the row copy made before each park.
void CharaData::NewGame() {
  VisitDaysCount = 0;
  WasVisitCountedToday = RequestNewCustomer = HasBecomeHappyToday = IsFan = false;
  WishFacilityId = -1;
}

void CharaData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, VisitDaysCount);
  StreamUtil::WriteBoolean(stream, WasVisitCountedToday);
  StreamUtil::WriteInt(stream, DailyEnterCount);
  StreamUtil::WriteBoolean(stream, RequestNewCustomer);
  StreamUtil::WriteBoolean(stream, HasBecomeHappyToday);
  // Stored in one byte, so new post flags must stay within the lowest eight bits.
  StreamUtil::WriteByte(stream, TimelinePostFlag);
  StreamUtil::WriteInt(stream, SNSReviewId);
}

void CharaData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  VisitDaysCount = StreamUtil::ReadInt(stream);
  WasVisitCountedToday = StreamUtil::ReadBoolean(stream);
  DailyEnterCount = StreamUtil::ReadInt(stream);
  RequestNewCustomer = StreamUtil::ReadBoolean(stream);
  HasBecomeHappyToday = StreamUtil::ReadBoolean(stream);
  TimelinePostFlag = StreamUtil::ReadByte(stream);
  SNSReviewId = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
