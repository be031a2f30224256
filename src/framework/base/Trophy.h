#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"

namespace velmo {

// The application's achievements. On a platform that has none, changes are ignored and every trophy reads as locked.
class Trophy {
 public:
  static constexpr int TROPHY_GRADE_BRONZE = 0;
  static constexpr int TROPHY_GRADE_SILVER = 1;
  static constexpr int TROPHY_GRADE_GOLD = 2;
  static constexpr int TROPHY_GRADE_PLATINUM = 3;
  static constexpr int TROPHY_GRADE_MAX = 4;
  static constexpr int PLATINUM_UNKNOWN = -1;
  static constexpr int PLATINUM_DISABLE = 0;
  static constexpr int PLATINUM_ENABLE = 1;
  static constexpr int kEveryTrophy = -1;

  class TrophyData : public Object {
   public:
    static constexpr int64_t kLocked = -1;

    // Reads a tab-separated line: the id alone, or id, grade, hidden, title and description.
    void Load(const String& src);
    bool IsUnlocked() const { return getDate_ != kLocked; }

    int id_ = 0;
    int grade_ = TROPHY_GRADE_BRONZE;
    bool hide_ = false;  // Hidden until unlocked.
    String title_ = u"";
    String explain_ = u"";
    int64_t getDate_ = kLocked;  // Milliseconds since 1970.
  };

  // Hooks for a platform's trophy service, which none of our platforms needs.
  static void Initialise() {}
  static void Terminate() {}
  static void Update() {}
  static void Clear() {}
  static void Lock(int /*trophyId*/) {}

  // A new table of locked trophies; a count below 1 changes nothing.
  static void SetData(int trophyMax);
  // Null before SetData.
  static Array<Ref<TrophyData>> GetData() { return trophyDatas_; }
  static bool IsEnable();
  static bool IsPlatinum(bool reCheck = false);
  // Ids from this one on cannot be won, and read as unlocked.
  static int LimitNum();

  static void Unlock(int trophyId, bool checkOnetime = true);
  static bool IsUnlock(int trophyId);
  static bool shouldUnlock(int trophyId) { return IsEnable() && !IsUnlock(trophyId); }

  // One number a grade.
  static void SetPoints(const Array<int>& points);
  static int GetGradePoint(int grade) { return trophyPoints_[grade % TROPHY_GRADE_MAX]; }
  // What one trophy has earned, and what all have.
  static int GetUnlockPoint(int trophyId = kEveryTrophy);

  // The platform's own id for each trophy.
  static void StartAchievementSystem(const Array<String>& achievementIds);
  // Null when it has none.
  static String GetAchievementId(int trophyId);
  static int GetAchievementIndex(const String& id) { return STEAM_ACHIEVEMENT_IDS.IndexOf(id); }

 private:
  // Bronze, silver, gold and platinum, until SetPoints.
  static inline Array<int> trophyPoints_{3, 6, 18, 36};
  static inline int platinumState_ = PLATINUM_UNKNOWN;
  static inline Array<Ref<TrophyData>> trophyDatas_;
  // The most trophies that a platform's ids can be given for.
  static constexpr int kMaxAchievementIds = 100;
  static inline Array<String> STEAM_ACHIEVEMENT_IDS = Array<String>(kMaxAchievementIds);
};

}  // namespace velmo
