#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// Four tabs over a grid of things to build, and a footer that describes the selected one.
class SubFormBuildAndResearchList : public LayoutForm {
 protected:
  static constexpr int CATEGORY_NUM = 4;
  static constexpr int kColumns = 2;
  static constexpr std::array<int, CATEGORY_NUM> kTabUids{169, 172, 171, 170};
  static constexpr std::array<Key::ID, CATEGORY_NUM> kTabKeys{Key::ID::_2, Key::ID::_3, Key::ID::_4, Key::ID::_5};

  // The two largest release costs of each cell.
  struct CostColumn {
    List<int> values, frames, imgIds;
  };

  Layout Declare() override;
  virtual void OnLoopedKeyFocus9(Key::ID key) {}
  virtual void OnDrawGauge(Graphics& g, int basex, int basey, int row) {}

  bool windowVisible_ = true;
  int activeTabIx_ = 1;
  std::array<bool, CATEGORY_NUM> tabActives_{}, tabIsNews_{};

  // One entry a cell.
  List<int> thumbnailImageIds_, levels_, stateFrames_;
  List<String> stateTexts_;
  List<bool> stateVisibles_, levelVisibles_, gaugeVisibles_, isNews_, lockedVisibles_, unlockVisibles_;
  std::array<CostColumn, 2> releaseCosts_;
  int dispInfo_ = -1;  // The cell that the footer describes.

  bool footerVisible_ = false;
  String footerName_;
  bool footerNumVisible_ = false;
  bool footerExtendable_ = false;
  int footerCost_ = 0;
  int footerNumImgId_ = -1;
  bool pointVisible_ = false;
  int pointFrame_ = 0;
  bool canResearchVisible_ = false;

 private:
  Element Grid();
  Element Level();
  Element LockVeil();
  Element Tab(int tab);
  Element Footer();
};

}  // namespace merrow
