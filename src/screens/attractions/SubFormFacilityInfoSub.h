#pragma once

#include "screens/attractions/SubFormAttractionInfo.h"
#include "screens/attractions/SubFormZoneInfo.h"

namespace merrow {

class ResearchData;

// The behaviour that the information screens of attractions and zones have in common.
template <class Layout>
class SubFormFacilityInfoSub : public Layout {
 public:
  static constexpr int kNameLength = 18;

  bool Update() override;
  bool OnTouch(Key::ID key) override;
  using Layout::OnTouch;

 protected:
  // The entries of the dialog row ButtonZoneInfo.
  enum ButtonText { kSetShow, kResearch, kResearchCompleted, kResearchLocked, kSetMenu, kSetGoods };

  using Entries = typename Layout::Entries;
  using Focus = typename Layout::Focus;
  using TimeLineEventId = typename Layout::TimeLineEventId;

  // `kind` names the screen in the error log, and `namePrompt` is the title of the panel that renames the facility.
  SubFormFacilityInfoSub(const String& kind, String namePrompt, Entries entries, int index);

  virtual ChipData& ChipOf(const FacilityData& facility) const = 0;
  // Fills what is particular to the kind: the name, the fee, the greatest height and the setting button.
  virtual void UpdateOwnInfo() = 0;
  virtual void OpenSetting() = 0;

  void UpdateFacility() override;
  void SetTimeLineFrame() override;
  Focus CurrentFocus() const override;
  // The state of the top tab.
  virtual TimeLineEventId TopState() const { return exist_ ? Layout::Exist : Layout::NotExist; }

  ChipData& CurrentChip() const { return Require(currentChip_); }
  FacilityData& CurrentFacility() const;
  void ShowPointType(int pointType);

  bool exist_ = false;    // The facility stands in the park.
  bool isDirty_ = false;  // Another screen may have changed the figures.

 private:
  void UpdateInfo();
  void UpdateSeasonIcon();
  void UpdateResearchButton();
  void PlaceFocus();
  void LetFocusTurnPages();
  void OpenResearch();
  void EditName();

  String namePrompt_;
  ChipData* currentChip_ = nullptr;
  ResearchData* currentResearch_ = nullptr;
};

extern template class SubFormFacilityInfoSub<SubFormAttractionInfo>;
extern template class SubFormFacilityInfoSub<SubFormZoneInfo>;

}  // namespace merrow
