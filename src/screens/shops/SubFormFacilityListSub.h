#pragma once

#include "screens/park/InformationForms.h"
#include "screens/shops/SubFormFacilityList.h"

namespace merrow {

// Lists what stands in the park: every kind of facility on five pages of figures, or the buildings of one kind.
class SubFormFacilityListSub : public SubFormFacilityList {
 public:
  // 1 once anything is built, else 0.
  static int GetMenuState();

  SubFormFacilityListSub();
  explicit SubFormFacilityListSub(int facilityId);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int id) override;
  bool OnTouch(Key::ID key) override;
  using SubFormFacilityList::OnTouch;

 private:
  using Entry = FormUtil::RankingEntry;
  using Entries = InformationForms::Entries;

  bool IsSub() const { return activeFacility_ != nullptr; }
  TimeLineEventId DataType() const { return IsSub() ? Category : static_cast<TimeLineEventId>(pageNum_); }
  int ActiveTab() const override { return activeTabs_[pageNum_]; }
  const Entry* SelectedEntry() const;
  Entries BuildingsOf(const FacilityData& facility) const;

  void UpdateList();
  void ListBuildings();
  void ListKinds();
  // The figure of a row in the current column.
  int GetValue(const Entry& entry) const;
  Row MakeRow(const Entry& entry) const;

  void ShowInformation(const Entries& entries, int index);
  void ChooseSeason(Key::ID key);
  // Sets a choice of the header, and lists again if that changes it.
  void Choose(int& choice, int value);

  const FacilityData* activeFacility_ = nullptr;  // Null for the list of all.
  Entries allFacilities_;                         // Every building, by facility and serial number.
  Entries facilities_;                            // The rows.
  // By page. Upkeep starts with the goods counted in.
  std::array<int, Category> activeTabs_{0, 1, 0, 0, 0};
  bool needsCheckUpdate_ = false;
};

}  // namespace merrow
