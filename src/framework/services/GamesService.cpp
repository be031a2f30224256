#include "framework/services/GamesService.h"

#include "framework/base/JInteger.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/data/StringUtil.h"

namespace velmo {
namespace {

template <class Data>
Data* Find(const String& owner, const Array<Data>& table, int id) {
  if (table && id >= 0 && id < table.Length()) return &table[id];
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
  int64_t& date = achievementDatas_[achievementId].getDate_;
  if (checkOnetime && date != -1) return;
  progress = std::clamp(progress, 0, 100);
  if (date == -1 && progress == 100) date = JSystem::CurrentTimeMillis();
  VelmoPlugin::AchievementSend(key, progress);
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
    table.Add({JInteger::ParseInt(fields[0]), fields[1], fields.Length() < 3 || JInteger::ParseInt(fields[2]) != 0,
               fields.Length() > 3 ? fields[3] : u""});
  }
  leaderboardDatas_ = table.ToArray();
}

String Leaderboard::GetKey(int leaderboardId) {
  const LeaderboardData* data = Find(u"Leaderboard", leaderboardDatas_, leaderboardId);
  return data && data->enable_ ? data->key_ : u"";
}

String Leaderboard::GetAllKey() {
  List<String> keys;
  for (int i = 0; leaderboardDatas_ && i < leaderboardDatas_.Length(); ++i) {
    if (const String key = GetKey(i); !key.IsEmpty()) keys.Add(key);
  }
  return String::Join(u"|", keys);
}

void Leaderboard::Send(int leaderboardId, int64_t score) {
  if (const String key = GetKey(leaderboardId); !key.IsEmpty()) VelmoPlugin::SendScore(key, score);
}

bool Leaderboard::StartRankingLoad() {
  const String keys = GetAllKey();
  if (!keys.IsEmpty()) VelmoPlugin::StartRankingLoad(keys.Split(u'|'));
  return !keys.IsEmpty();
}

}  // namespace velmo
