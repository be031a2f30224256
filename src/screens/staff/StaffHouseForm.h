#pragma once

#include "screens/park/CameraController.h"
#include "screens/staff/StaffCard.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// The base of the two lists of staff houses: a row for each house, and the moving of a cast member between two.
class StaffHouseForm : public LayoutForm {
 public:
  // 1 once the park has a staff house, else 0.
  static int GetMenuState();

  ~StaffHouseForm() override;

  bool Init() override;
  bool OnSelectedScrollList(int id) override;

 protected:
  static constexpr int kNoHouse = -1;

  struct HouseRow {
    Ref<Entity> house;
    StaffCard card;
    String houseName = u"";
    String staffName = u"";  // Or what stands in for it.
  };

  // The house with that number, if any, is selected at first.
  explicit StaffHouseForm(int serialNumber = kNoHouse);

  // Reads who lives where.
  virtual void UpdateList() {}
  virtual void OnVacantHouseChosen(const Ref<Entity>& house) {}

  // Null without a selection.
  const HouseRow* Selection() const;
  const StaffCard& CardAt(int row) const { return rows_[row].card; }
  // Offers to show the selected house on the left soft key.
  void UpdateSoftKey();

  // While the player chooses where a cast member is to move.
  bool IsReplacing() const { return replaceIndex_ >= 0; }
  void EndReplacing();
  // A veil that pulses between two alphas on that member's row.
  Element ReplaceMarker(int faintest, int strongest);

  List<HouseRow> rows_;
  CameraController cameraController_;
  int initialSelectedId_ = -1;
  bool windowVisible_ = true;
  bool isDirty_ = false;  // The rows are to be read again when the list is back on top.

 private:
  void OpenStaffInfo(int row);
  void OpenStaffChange(int row);

  int serialNumber_;
  int replaceIndex_ = -1;
};

}  // namespace merrow
