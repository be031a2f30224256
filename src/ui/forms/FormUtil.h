#pragma once

#include <array>
#include <functional>
#include <optional>

#include "framework/data/Location.h"
#include "park/util/ParkUtil.h"
#include "ui/forms/SubFormEx.h"

namespace merrow {

class ChipData;
class Entity;
class FacilityData;
class MenuData;

// Small services that many screens share; those that need no screen come from ParkUtil. The information screens are
// opened by screens/park/InformationForms.h, and the camera is moved by screens/park/CameraController.h.
class FormUtil : public ParkUtil {
 public:
  class RankingEntry;
  class Fluctuation;
  class Wait;
  class DropItemEffect;

  // --- Layout and input
  static bool IsPortrait();
  // How far down a window moves to clear the top bar in landscape.
  static int WindowOffsetY(int windowHeight);
  // The same for a window too tall for that to clear the bar: it comes down until its top meets the bar's lower edge,
  // and when it would then reach the bottom edge of the view it stands in the middle of the room under the bar, or just
  // under the bar where that room is too short.
  static int WindowOffsetYBelowTopBar(int windowHeight);
  // Whether a window of that height, placed so, keeps its frame clear of the bottom edge.
  static bool FitsBelowTopBar(int windowHeight);
  // The back key, while the screen's right soft key shows "戻る" and will handle it.
  static bool ShouldExcludeKeyInput(const SubFormEx& form, Key::ID key);
  // Tells `setState` when the key's region is pressed (true), and when that touch is lost or cancelled (false).
  static void UpdateTouchState(const TouchEvent& e, Key::ID key, const std::function<void(bool)>& setState);
  // Asks for a name of at most `length` half-width units. `setName` gets it trimmed, unless it is blank.
  static void ShowNameInputPanel(const String& title, const String& defaultName, int length,
                                 std::function<void(const String&)> setName);

  // --- The menu row that opens a screen, given by itself or by its class name; null when there is none
  static MenuData* GetMenuData(const MyFormBase& form) { return GetMenuData(form.GetTypeName()); }
  static MenuData* GetMenuData(const String& className);

  // --- What the facility list and the information screens share
  // The left soft label, as AppData numbers them.
  static int GetSoftId1(const RankingEntry& entry);
  static int ActiveTabNo() { return std::clamp(activeTabNo_, 0, 1); }
  static void SetActiveTabNo(int tab) { activeTabNo_ = tab; }
  // The list must be rebuilt; it clears this itself.
  static inline bool NeedsUpdateList = false;
  // An information screen is being opened; it reads this once and clears it.
  static inline bool IsStartingInfo = false;

 private:
  static inline int activeTabNo_ = -1;
};

// One placed facility, as the facility ranking and the information screens list it.
class FormUtil::RankingEntry : public Object {
 public:
  // Looks the facility up on the map.
  RankingEntry(const Location& location, int chipDataId);
  RankingEntry(int chipDataId, Ref<Entity> entity);

  bool IsShop() const;
  String GetName(bool withSerialNo) const;
  Ref<RankingEntry> Clone() const { return New<RankingEntry>(*this); }

  // The chip by which a parade, which has no place of its own, is found on the map; any other stands for itself.
  static int ChipOnMap(int chipDataId);

  FacilityData* facility_ = nullptr;
  ChipData* chip_ = nullptr;
  Ref<Entity> facilityEntity_;  // Null when none stands there.
  std::optional<Location> location_;
  int serialNo_ = -1;
  // Filled by the screens.
  int popularity_ = 0;
  Array<int> upkeeps_;
  bool isInSouvenirZone_ = false;
};

// Shows values moving from old to new, with a mark of the difference floating beside each.
class FormUtil::Fluctuation {
 public:
  enum class OptionFlags { None, Yellow };
  struct Change {
    int from, to;
  };
  static constexpr int IDLE_SPAN = 10, MOVE_SPAN = 20, FADE_SPAN = 5, FIX_SPAN = 60;
  static constexpr int TOTAL_SPAN = IDLE_SPAN + MOVE_SPAN + FIX_SPAN;

  // `seNo` sounds when the marks appear; -1 is silent.
  void Start(List<Change> values, int delay = 0, int seNo = -1, OptionFlags optionFlags = OptionFlags::None);
  void Update();
  // Both end the display; Fix also jumps to the new values.
  void Fix();
  void Stop();
  // The mark of row `id`, right-aligned. A negative `imgId` chooses the colour by the sign. A row of money shows its
  // change in the player's currency, and no mark when that rounds to nothing.
  void DrawPlus(Graphics& g, int baseX, int baseY, int id, int imgId = -1, bool isMoney = false) const;

  // Updates left; 0 when idle.
  int Count() const { return count_; }
  int PosY() const { return posY_; }
  int Alpha() const { return alpha_; }
  bool IsPlusVisible() const { return visible_; }
  int ValueLength() const { return values_.Count(); }
  static constexpr int TotalSpan() { return TOTAL_SPAN; }
  const List<int>& CurrentValues() const { return currentValues_; }
  const List<int>& PlusValues() const { return plusValues_; }

 private:
  List<Change> values_;
  List<int> currentValues_;
  List<int> plusValues_;
  OptionFlags optionFlags_ = OptionFlags::None;
  int count_ = 0;
  int posY_ = 0;
  int alpha_ = 0;
  int delay_ = 0;
  int seNo_ = -1;
  bool visible_ = false;
};

// Holds a result screen for a while, as its message window grows to full height.
class FormUtil::Wait {
 public:
  // A Mascot wait cannot be skipped until its message is complete.
  enum class Type { Mascot, Get };
  using SetHeightMethod = std::function<void(int height, int elapsed)>;
  static constexpr int MESSAGE_SPAN_MASCOT = 30, MESSAGE_SPAN_GET = 45;

  Wait(SetHeightMethod setHeight, int height, Type type);

  // A negative span is as long as the message takes.
  void Start(int span = -1);
  void Update();
  // Updates left; 0 when done.
  int Count() const { return count_; }

  // The player asks to skip; it lasts for one update.
  bool SkipReq = false;

 private:
  SetHeightMethod setHeight_;
  int orgHeight_;
  int messageSpan_;
  bool canSkipMessage_;
  int span_ = 0;
  int count_ = 0;
};

// The animation of goods dropping into a shop's slot.
class FormUtil::DropItemEffect {
 public:
  static constexpr int EFFECT_SPAN = 30;

  void Start(int index);
  void Update();
  void Stop() { count_ = 0; }

  // Updates left; 0 when idle.
  int Count() const { return count_; }
  int Index() const { return index_; }
  // Updates done, and the frame of the slot's sheet.
  int Phase() const { return phase_; }
  int Frame() const { return frame_; }

 private:
  int count_ = 0;
  int index_ = 0;
  int phase_ = 0;
  int frame_ = 0;
};

}  // namespace merrow
