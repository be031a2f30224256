#pragma once

#include <functional>

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The base of the screens that set something for each season: four tabs above the window choose the one on view.
class SeasonTabsForm : public LayoutForm {
 public:
  using LayoutForm::OnTouch;
  // Changes the season, or closes the screen.
  bool OnTouch(Key::ID key) override;

 protected:
  SeasonTabsForm();

  // After `activeSeason_` has changed.
  virtual void UpdateList() {}

  // A season that is set carries a tick.
  Element SeasonTabs(const std::function<bool(int season)>& isSet);
  Element SeasonBanner();
  // Untranslated.
  String SeasonName() const;

  int activeSeason_;

 private:
  int SeasonOfKey(Key::ID key) const;
};

}  // namespace merrow
