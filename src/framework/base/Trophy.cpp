/*
 * Keeps the trophy table, the moment each trophy was won, the points per grade and the platform's
 * own ids, all as static state. SetData builds the table that unlocking and scoring need; without
 * it they only log. The table's size and the ids together decide whether there is a platinum
 * trophy, which in turn sets the id limit that is checked before the table is read. That decision
 * is cached, so both methods that feed it recompute it.
 */
#include "framework/base/Trophy.h"

#include "framework/base/JInteger.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"

namespace velmo {
namespace {

// A table of exactly this size has a platinum trophy.
constexpr int kPlatinumTableSize = 19;
constexpr int kPlatinumLimit = 128;
constexpr int kXboxLimit = 100;
constexpr int kPlainLimit = 6;

constexpr String kNoTable = u"    [ERROR]Not Set Data";

void LogCall(const String& operation, int trophyId, const String& outcome) {
  Log::Info(Concat(u"Trophy.", operation, u'(', trophyId, u')', outcome));
}

}  // namespace

void Trophy::TrophyData::Load(const String& src) {
  const Array<String> fields = src.Split(u'\t');
  id_ = JInteger::ParseInt(fields[0]);
  // SetData passes the id alone, which keeps the defaults; a longer line must have all five
  // fields.
  if (fields.Length() == 1) return;
  grade_ = JInteger::ParseInt(fields[1]);
  hide_ = fields[2] == u"1";
  title_ = fields[3];
  explain_ = fields[4];
}

void Trophy::SetData(int trophyMax) {
  if (trophyMax < 1) return;
  trophyDatas_ = Array<Ref<TrophyData>>(trophyMax);
  for (int i = 0; i < trophyMax; ++i) {
    trophyDatas_[i] = New<TrophyData>();
    trophyDatas_[i]->Load(Concat(i));
  }
  // The cached answer may rest on a table of another size.
  IsPlatinum(true);
}

bool Trophy::IsEnable() { return Config::Platform() == Platforms::PS4 || Config::Platform() == Platforms::x86; }

bool Trophy::IsPlatinum(bool reCheck) {
  if (reCheck || platinumState_ == PLATINUM_UNKNOWN) {
    const bool byTable = trophyDatas_ && trophyDatas_.Length() == kPlatinumTableSize;
    // The platinum trophy comes first, and has no id of its own on the desktop store.
    const bool byIds = STEAM_ACHIEVEMENT_IDS[0].IsNull() && !STEAM_ACHIEVEMENT_IDS[1].IsNullOrEmpty();
    platinumState_ = byTable || byIds ? PLATINUM_ENABLE : PLATINUM_DISABLE;
  }
  return platinumState_ == PLATINUM_ENABLE;
}

int Trophy::LimitNum() {
  if (IsPlatinum()) return kPlatinumLimit;
  return Config::IsXbox() ? kXboxLimit : kPlainLimit;
}

void Trophy::Unlock(int trophyId, bool checkOnetime) {
  if (trophyId >= LimitNum() || !IsEnable()) return;
  if (!trophyDatas_) return LogCall(u"Unlock", trophyId, kNoTable);
  TrophyData& trophy = *trophyDatas_[trophyId];
  if (checkOnetime && trophy.IsUnlocked()) return LogCall(u"Unlock", trophyId, u"    ALREADY");
  // The first date is kept: with `checkOnetime` false, a second unlock differs only in what is
  // logged.
  if (!trophy.IsUnlocked()) trophy.getDate_ = JSystem::CurrentTimeMillis();
  LogCall(u"Unlock", trophyId, u"");
}

bool Trophy::IsUnlock(int trophyId) {
  // Tested before the platform, so an id from the limit on reads as unlocked even where trophies
  // are off.
  if (trophyId >= LimitNum()) return true;
  if (!IsEnable()) return false;
  if (trophyDatas_) return trophyDatas_[trophyId]->IsUnlocked();
  LogCall(u"IsUnlock", trophyId, kNoTable);
  return false;
}

void Trophy::SetPoints(const Array<int>& points) {
  // GetGradePoint indexes by grade, so there must be one number for each. A wrong length leaves
  // the previous points in force.
  if (points.Length() == TROPHY_GRADE_MAX) {
    trophyPoints_ = points;
  } else {
    Log::Info(Concat(u"Trophy.SetPoints[ERROR]    points.Length = ", points.Length(), u"(MISMATCH)"));
  }
}

int Trophy::GetUnlockPoint(int trophyId) {
  if (trophyId >= LimitNum()) return 0;
  if (!trophyDatas_) {
    LogCall(u"_getUnlockPoint", trophyId, kNoTable);
    return 0;
  }
  // kEveryTrophy is -1, so it passes the limit test above and must not be used as an index.
  if (trophyId != kEveryTrophy) return IsUnlock(trophyId) ? GetGradePoint(trophyDatas_[trophyId]->grade_) : 0;
  int total = 0;
  // Each id goes back through the checks above, so those from the limit on add 0. Two bronze
  // trophies and a gold one, all unlocked, give 3 + 3 + 18 = 24 with the initial points.
  for (int id = 0; id < trophyDatas_.Length(); ++id) total += GetUnlockPoint(id);
  return total;
}

void Trophy::StartAchievementSystem(const Array<String>& achievementIds) {
  // Copies over the front of the fixed table, so a shorter list leaves the later ids as they were,
  // and null leaves them all.
  if (achievementIds) JSystem::Arraycopy(achievementIds, 0, STEAM_ACHIEVEMENT_IDS, 0, achievementIds.Length());
  IsPlatinum(true);
}

String Trophy::GetAchievementId(int trophyId) {
  if (trophyId >= STEAM_ACHIEVEMENT_IDS.Length() || STEAM_ACHIEVEMENT_IDS[trophyId].IsNullOrEmpty()) return nullptr;
  return STEAM_ACHIEVEMENT_IDS[trophyId];
}

}  // namespace velmo
