#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

class MascotData;
class ParadeElementData;
class SnsData;
class StaffData;

// A kind of character that walks the park: visitors above all, but also staff, workers, mascots and dancers.
class CharaData : public BaseData {
 public:
  static constexpr int FLAG_INSTRUMENT = 1;
  static constexpr int FLAG_STAGE = 2;
  static constexpr int FLAG_SEASON_EVENT = 4;
  static constexpr int FLAG_REVIEWER = 8;
  static constexpr int FLAG_DRAW_HAND = 16;
  static constexpr int FLAG_SINGLE_WISH = 32;
  static constexpr int FLAG_DONOT_POST = 64;

  // Indexes of `postTextIds`.
  static constexpr int POST_TEXT_FIRST = 0;
  static constexpr int POST_TEXT_PHOTO = 1;
  static constexpr int POST_TEXT_BEHAPPY = 2;
  static constexpr int POST_TEXT_FAN = 3;

  // Bits of `TimelinePostFlag`.
  static constexpr int POST_FLAG_PHOTO = 1;
  static constexpr int POST_FLAG_BEHAPPY = 2;

  // Columns
  CharaCategory category = CharaCategory::NONE;
  String name;
  int spawnAreaId = 0;  // -1 when the kind is tied to no area.
  int spawnRate = 0;    // Its weight in the spawner's draw.
  int res = 0;
  int imgId = 0;
  Gender gender = Gender::NONE;
  ScriptLines termScript;  // Unlocks the kind.
  String explain;
  int favorite1 = 0;  // Emotions.
  int favorite2 = 0;
  int favoriteSeason = 0;
  String mascotSequence;  // One digit a Mascot row, the best loved first.
  String favoriteMascot;  // Empty when the kind has no favourite.
  Array<int> initStatuses;
  Array<int> maxStatuses;  // This and the two "max" columns below apply to fans.
  int searchRange = 0;
  int maxSearchRange = 0;
  int minSpeedRate = 0;
  int maxSpeedRate = 0;
  int excitementRate = 0;
  int maxEmotionValue = 0;
  int staffId = 0;
  int mascotId = 0;
  int paradeElementId = 0;
  int rivalId = 0;
  ScriptLines fanScript;
  Array<int> postTextIds;

  // The park's state
  int VisitDaysCount = 0;
  bool WasVisitCountedToday = false;
  int DailyEnterCount = 0;
  bool RequestNewCustomer = false;  // Just unlocked, and waiting to be announced.
  bool HasBecomeHappyToday = false;
  int TimelinePostFlag = 0;
  int SNSReviewId = -1;  // The review that this reviewer is on the way to make.
  bool IsFan = false;    // This and the next are not saved: they follow from the wishes.
  int WishFacilityId = -1;

  // A mascot's character goes by the name that the player gave it.
  String Name() const;
  // A guest known by what it is (the Cyclist), not by a name of its own as a VIP, a reviewer or a mascot is.
  bool IsGuestKind() const { return category == CharaCategory::Customer && !Check(FLAG_REVIEWER | FLAG_SINGLE_WISH); }
  // The name as a sentence puts it: a guest's kind with its article where the language has one ("the Cyclist").
  String NameInSentence() const;
  StaffData* GetStaffData() const;
  MascotData* GetMascotData() const;
  ParadeElementData* GetParadeElementData() const;
  SnsData* SNSReviewData() const;
  bool HasWishFacilityId() const { return WishFacilityId != -1; }
  bool IsReviewer() const { return Check(FLAG_REVIEWER); }
  bool IsAppearanceAreaOpened() const;

  // A new visitor's values

  const Array<int>& Statuses() const { return IsFan ? maxStatuses : initStatuses; }
  int SearchRange() const { return IsFan ? maxSearchRange : searchRange; }
  int SpeedRate() const { return IsFan ? maxSpeedRate : minSpeedRate; }
  float Speed() const;
  int GetMoneyRate() const;

  // Likes

  bool IsFavoriteEmotion(int emotionId) const { return emotionId == favorite1 || emotionId == favorite2; }
  // `mascotSequence` as Mascot ids.
  Array<int> FavoriteParams() const;
  // The best loved of the main mascots that the park holds, or -1.
  int GetFavoriteMascotId() const;

  // Fans: kinds with no wish left to grant

  bool CanBeFan() const { return IsGuestKind(); }
  void UpdateIsFan();
  static void UpdateIsFans();

  // Announcements of new kinds

  static void RequestNewCustomers(const List<int>& ids);
  static bool IsRequestNewCustomers(bool reviewer);
  // Forgets the requests of reviewers, or of the other guests, unannounced.
  static void DropNewCustomerRequests(bool reviewer);

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
