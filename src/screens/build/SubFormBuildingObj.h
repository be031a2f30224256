#pragma once

#include <array>

#include "ui/layout/LayoutForm.h"

namespace merrow {

class ChipData;

// A bar of thumbnails at the bottom of the park view, and a panel at the top about the one selected.
class SubFormBuildingObj : public LayoutForm {
 protected:
  // Where a thumbnail stands on its plate, from the plate's corner, and how large it is drawn.
  struct ThumbnailFit {
    int x = 0, y = 0, scale = 100;
  };
  static ThumbnailFit FitThumbnail(const ChipData& chip);

  struct Entry {
    ChipData* chip = nullptr;
    ThumbnailFit thumbnail;
    bool isFound = false;
    bool canPlace = false;
    int price = 0;
    bool isAffordable = false;
    int ownNum = 0;  // Held, and not yet placed.
    bool stockVisible = false;
    int bright = kOpaque;
    bool isNew = false;
  };

  Layout Declare() override;
  using LayoutForm::OnTouch;
  // A press on an arrow scrolls the list a column further that way.
  bool OnTouch(Key::ID key) override;

  List<Entry> entries_;
  int dispInfo_ = -1;  // The entry that the panel shows.
  String objName_;
  String objExplain_;
  int objBuildNum_ = 0;
  bool buildNumVisible_ = false;
  bool isConfirmation_ = false;  // The list makes way for the object on the map.
  std::array<bool, 2> arrowVisibles_{};

 private:
  Element InformationPanel();
  Element Thumbnails();
  Element Thumbnail(int layer);
  Element Arrow(int side);
  Element ArrowPlate(int side);
  // How far the plate under an arrow reaches past its side of the list, at its sides nearer and farther from it.
  struct Span {
    int nearSide, farSide;
  };
  // How large an arrow is drawn, in percent; how far its picture's outer side stands past its side of the list; and
  // its plate's reach, its height and how far it stands above the list's middle.
  struct ArrowPlace {
    int scale, outset;
    Span plate;
    int plateHeight, plateRise;
  };
  static ArrowPlace ArrowPlaceAt(int percent);
  static ArrowPlace ArrowPlaceFor(int viewWidth);

  static constexpr std::array<Key::ID, 2> kArrowKeys{Key::ID::_7, Key::ID::_6};
};

}  // namespace merrow
