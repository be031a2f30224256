#pragma once

#include "framework/base/Vocabulary.h"
#include "framework/services/VelmoPlugin.h"

// The achievements and leaderboards of the device's games service. Each is addressed by its position in its table, and
// a position that has none gives an empty key and does nothing.
namespace velmo {

class Achievement {
 public:
  static constexpr int ACHIEVEMENT_GRADE_BRONZE = 0, ACHIEVEMENT_GRADE_SILVER = 1, ACHIEVEMENT_GRADE_GOLD = 2,
                       ACHIEVEMENT_GRADE_MAX = 3;

  struct AchievementData {
    int id_;
    String key_;
    int64_t getDate_ = -1;  // When it was fully unlocked.
  };

  // One text each: the id and the key, separated by a tab.
  static void SetData(const Array<String>& achievements);
  // Null before SetData.
  static const Array<AchievementData>& GetData() { return achievementDatas_; }
  static String GetKey(int achievementId);

  // `progress` is in percent.
  static void Unlock(int achievementId, int progress, bool checkOnetime);
  static void ResetAll();
  // No achievement gives points on this device.
  static int GetUnlockPoint() { return GetUnlockPoint(-1); }
  static int GetUnlockPoint(int achievementId);
  static bool IsLogin() { return VelmoPlugin::IsAuthenticateNativeUser(); }
  static void Show() { VelmoPlugin::AchievementShow(); }
  static void LoadAll() { VelmoPlugin::AchievementLoad(); }

 private:
  static inline Array<AchievementData> achievementDatas_;
};

class Leaderboard {
 public:
  enum { RESULT_ERROR_CLOSE = -5, RESULT_ERROR_NODATA, RESULT_ERROR_OS, RESULT_ERROR, RESULT_CONNECTING };

  struct LeaderboardData {
    int id_;
    String key_;
    bool enable_;
    String title_;
  };

  // One text each: the id, the key and optionally 0 to disable it and a title, separated by tabs.
  static void SetData(const Array<String>& leaderboards);
  // Null before SetData.
  static const Array<LeaderboardData>& GetData() { return leaderboardDatas_; }
  static String GetKey(int leaderboardId);
  // Joined by "|".
  static String GetAllKey();

  static void Send(int leaderboardId, int64_t score);
  static bool IsLogin() { return VelmoPlugin::IsAuthenticateNativeUser(); }
  static void Show() { VelmoPlugin::ShowScores(); }
  // False when there is no board to ask about.
  static bool StartRankingLoad();
  // A RESULT_, or a positive number once the result is there.
  static int IsEndRankingLoad() { return VelmoPlugin::IsEndRankingLoad(); }
  static String GetResultRankingLoad() { return VelmoPlugin::GetResultRankingLoad(); }

 private:
  static inline Array<LeaderboardData> leaderboardDatas_;
};

}  // namespace velmo
