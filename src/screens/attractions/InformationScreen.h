#pragma once

#include <optional>

#include "screens/park/InformationForms.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// What the information screens of attractions, zones and objects share: a page for each facility of a list, two tabs,
// the soft key that goes to the facility, and the hand-over to another of these screens when a page calls for it.
class InformationScreen : public LayoutForm {
 public:
  using Entries = InformationForms::Entries;
  enum class Focus { None = -1, Name, Button0, Button1, Panel };

  static constexpr int kTopTab = 0, kDetailTab = 1;
  static constexpr Key::ID kTopTabKey = Key::ID::_6, kDetailTabKey = Key::ID::_7;
  static constexpr int kCameraFrames = 25;

  // The standard window, with room for the tabs above it.
  static int WindowOffsetY();
  // The picture of a tab, from the window pack.
  static int TabImage(int tab);

  bool Init() override;
  bool Update() override;
  void UpdatePage() override;
  // The tabs and the left soft key.
  bool OnTouch(Key::ID key) override;
  using LayoutForm::OnTouch;

  // Where the key focus was on the screen that handed over to this one.
  Focus requestInitialFocus_ = Focus::None;

 protected:
  InformationScreen(InformationForms::Type type, Entries entries, int index);

  FormUtil::RankingEntry& CurrentEntry() const { return *entries_[pageNum_]; }
  // For a screen that does not close on its Back soft key: a key to be ignored is refused, and Back only plays the
  // closing sound and is taken. Empty for every other key, which the screen goes on to handle.
  std::optional<bool> TakeBackKey(Key::ID key);

  // Fills the screen for the current entry. The layout alone shows its defaults.
  virtual void UpdateFacility() {}
  // Shows the state that suits the entry and the active tab.
  virtual void SetTimeLineFrame() {}
  virtual Focus CurrentFocus() const { return Focus::None; }

  const Entries entries_;

 private:
  void UpdateSoftKey();
  void HandOver();
  void SelectTab(int tab);
  void GoToFacility();

  InformationForms::Type infoType_;
  int prevKeypadState_;  // A direction that is held while the screens change keeps turning pages.
};

}  // namespace merrow
