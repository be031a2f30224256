/*
 * Keeps the achievement and leaderboard tables and passes unlocks and scores on to VelmoPlugin.
 * SetData has to run first, since the later calls find a row by its position and take the plugin's
 * key from it. A position without a usable row yields an empty key, on which Unlock and Send stop.
 * The tables are shared statics, and no lock guards them.
 */
#include "framework/services/GamesService.h"

#include "framework/base/JInteger.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StringUtil.h"

namespace velmo {
namespace {

constexpr int kFullProgress = 100;

// The id is the array index, not the row's own id_: a first row that reads id 7 is found with 0. A
// null table and an index out of range both give null.
template <class Data>
Data* Find(const String& owner, const Array<Data>& table, int id) {
  if (table && id >= 0 && id < table.Length()) return &table[id];
  if (Config::PRINT)
    Log::Info(Concat(owner, u".GetKey( ", id, u" )    [ERROR]",
                   table ? Concat(u"Array Over(", id, u"/", table.Length(), u")") : String(u"Not Set Data")));
  return nullptr;
}

}  // namespace

void Achievement::SetData(const Array<String>& achievements) {
  if (!achievements) return;
  List<AchievementData> table;
  for (const String& text : achievements) {
    const Array<String> fields = StringUtil::Split(text, u"\t");
    table.Add({JInteger::ParseInt(fields[0]), fields[1]});
  }
  achievementDatas_ = table.ToArray();
}

String Achievement::GetKey(int achievementId) {
  const AchievementData* data = Find(u"Achievement", achievementDatas_, achievementId);
  return data ? data->key_ : u"";
}

void Achievement::Unlock(int achievementId, int progress, bool checkOnetime) {
  const String key = GetKey(achievementId);
  if (key.IsEmpty()) return;
  // A key that is not empty proves that the table is set and the index is in range.
  int64_t& date = achievementDatas_[achievementId].getDate_;
  if (checkOnetime && date != -1) {
    if (Config::PRINT) Log::Info(Concat(u"Achievement.Unlock( ", key, u" )    ALREADY"));
    return;
  }
  progress = std::clamp(progress, 0, kFullProgress);
  // Only the first full unlock stores a time, so partial progress is sent again even with
  // checkOnetime. For example, 40 leaves the date at -1, while 150 is clamped to 100 and sets it.
  if (date == -1 && progress == kFullProgress) date = JSystem::CurrentTimeMillis();
  if (Config::PRINT) Log::Info(Concat(u"Achievement.Unlock( ", key, u" / ", progress, u" )"));
  VelmoPlugin::AchievementSend(key, progress);
}

int Achievement::GetUnlockPoint(int achievementId) {
  if (!achievementDatas_) Log::Info(Concat(u"Achievement._getUnlockPoint(", achievementId, u")    [ERROR]Not Set Data"));
  return 0;
}

void Achievement::ResetAll() {
  for (int i = 0; achievementDatas_ && i < achievementDatas_.Length(); ++i) achievementDatas_[i].getDate_ = -1;
  VelmoPlugin::AchievementResetAll();
}

void Leaderboard::SetData(const Array<String>& leaderboards) {
  if (!leaderboards) return;
  List<LeaderboardData> table;
  for (const String& text : leaderboards) {
    const Array<String> fields = StringUtil::Split(text, u"\t");
    // A board without a third field is enabled, and so is one with any number but 0 there.
    table.Add({JInteger::ParseInt(fields[0]), fields[1], fields.Length() < 3 || JInteger::ParseInt(fields[2]) != 0,
               fields.Length() > 3 ? fields[3] : u""});
  }
  leaderboardDatas_ = table.ToArray();
}

String Leaderboard::GetKey(int leaderboardId) {
  const LeaderboardData* data = Find(u"Leaderboard", leaderboardDatas_, leaderboardId);
  if (data && !data->enable_ && Config::PRINT)
    Log::Info(Concat(u"Leaderboard.GetKey( ", leaderboardId, u" )    [ERROR]Flag Disable"));
  // A disabled board looks like a missing one to the callers, so Send drops its score.
  return data && data->enable_ ? data->key_ : u"";
}

String Leaderboard::GetAllKey() {
  List<String> keys;
  for (int i = 0; leaderboardDatas_ && i < leaderboardDatas_.Length(); ++i) {
    const LeaderboardData& board = leaderboardDatas_[i];
    // Skipped boards leave no gap: with the second of a, b and c disabled the result is "a|c", so
    // places in it are not table positions.
    if (board.enable_ && !board.key_.IsNullOrEmpty()) keys.Add(board.key_);
  }
  const String allKeys = String::Join(u"|", keys);
  Log::Info(Concat(u"GetAllKey(", allKeys, u")"));
  return allKeys;
}

void Leaderboard::Send(int leaderboardId, int64_t score) {
  const String key = GetKey(leaderboardId);
  if (key.IsEmpty()) return;
  if (Config::PRINT) Log::Info(Concat(u"Leaderboard.SendS( ", key, u" / ", score, u" )"));
  VelmoPlugin::SendScore(key, score);
}

bool Leaderboard::StartRankingLoad() {
  const String keys = GetAllKey();
  Log::Info(Concat(u"StartRankingLoad(", keys, u")"));
  if (!keys.IsEmpty()) VelmoPlugin::StartRankingLoad(keys.Split(u'|'));
  return !keys.IsEmpty();
}

}  // namespace velmo
