#pragma once

#include "park/util/ResourceId.h"
#include "screens/events/AnnouncementForm.h"
#include "ui/forms/OnDrawData.h"

namespace merrow {

// Something new, between two cheering figures.
class SubFormGet : public AnnouncementForm {
 protected:
  enum class Exhibit { Thumbnail, MapChip, Vehicle, ParadeFloat };

  static constexpr int kMessageHeight = 60;

  Layout Declare() override;
  virtual void OnDrawVehicle(const OnDrawData& at) {}

  // Shows a map chip's picture, from the layer of its sheet that a pop-up draws.
  void ShowMapChip(Pack pack, int sebId, int imgId, int layer);

  Exhibit exhibit_ = Exhibit::Thumbnail;
  int chipImgId_ = 0;
  // Of a map chip.
  Pack chipPack_ = Pack::CHIP;
  int chipSebId_ = 0;
  int chipLayer_ = 0;
  int chipY_ = 0;

 private:
  Element Scene();
};

}  // namespace merrow
