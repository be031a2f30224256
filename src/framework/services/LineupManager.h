#pragma once

#include "framework/base/Vocabulary.h"

namespace velmo {

class Image;
class JarInflater;

// One of the maker's other apps, as the line-up recommends it.
class LineupData : public Object {
 public:
  // One entry field of the list: text, link, banner name suffix, priority and ratios, separated by "@".
  void Load(int gameId, const String& src);
  // "gm" + the product id + the suffix + ".png".
  String GetFileName() const;
  // How likely the entry is to be chosen; 0 never.
  int GetRatio() const;
  // From the pack or the cache only. True when the entry has its banner afterwards.
  bool LoadImage();
  void UnloadImage();

  int GetGameId() const { return gameId_; }
  const String& GetExplain() const { return explain_; }
  const String& GetURL() const { return url_; }
  int GetPriority() const { return priority_; }
  const Ref<Image>& GetImage() const { return image_; }

 private:
  friend class LineupManager;

  int gameId_ = 0;
  String explain_;
  String url_;
  String file_;
  int priority_ = 0;
  // Pairs of an app id and a ratio; the first is the default, later ones are for one running app.
  Array<std::array<int, 2>> ratio_;
  Ref<Image> image_;
};

// Recommends the maker's other apps: picks entries of a list that is packaged and refreshed from the services, loads
// their banners, and counts how often each app was shown. The counts ride in the system save.
class LineupManager : public Object {
 public:
  static LineupManager* GetInstance() { return instance_; }

  LineupManager();

  void Init() {}
  // The counters of the system save.
  void Load(const Bytes& data);
  Bytes Write() const;

  // Refreshes the list and chooses `num` entries that have their banners. Blocks on files and the network.
  void Start(int num);
  bool CheckShowableLineup() const { return !showLineups_.IsNullOrEmpty(); }
  const Array<Ref<LineupData>>& GetShowableLineups() const { return showLineups_; }
  // From the cache or the pack, without the network. Null when neither has a list.
  Array<Ref<LineupData>> GetLineups();
  void UnloadImage();

  // The cache files, under "lineup/".
  static bool ExistPreferences(const String& key);
  static Bytes GetPreferences(const String& key);
  static void PutPreferences(const String& key, const Bytes& data);

  int GetShowCount(int gameId) const { return gameId < showCount_.Length() ? showCount_[gameId] : 0; }

 protected:
  static inline LineupManager* instance_ = nullptr;

 private:
  void MakeAppliLinkUrl();
  void LoadLineupList(const Bytes& data);
  Ref<LineupData> ParseEntry(int gameId, const String& field) const;
  // The cache's update stamp, else the pack's.
  static String ReadStamp(const JarInflater& pack);
  void RefreshList(const String& stamp);
  // The cached list, else the pack's; null when neither can be read.
  static Bytes ReadList(const JarInflater& pack);
  // Gives every product id of the list a counter, keeping those there are.
  void GrowShowCounts();
  // One weight an entry of the list, in its order.
  List<int64_t> SelectionWeights() const;
  // Draws up to `num` entries by weight, each at most once, keeping those whose banner loads.
  List<Ref<LineupData>> ChooseWithBanners(int num, const JarInflater& pack);
  bool LoadBanner(LineupData& entry, const JarInflater& pack);

  String appliLinkUrl_;
  Array<Ref<LineupData>> lineupList_ = Array<Ref<LineupData>>::Empty();
  Array<int> showCount_ = Array<int>::Empty();
  Array<Ref<LineupData>> showLineups_ = Array<Ref<LineupData>>::Empty();
};

}  // namespace velmo
