/*
 * Fills the fields that the card shows from the element on the current page, and passes the
 * player's choice back to the setting screen. Init, page turns and toggles all go through
 * UpdateInfo, which ends in UpdateButton. The page number doubles as the cell index in
 * settingForm_, so elementIds_ must keep the grid's order. Without a setting screen the button
 * stays hidden.
 */
#include "screens/events/SubFormParadeElementInfoSub.h"

#include "R/Num.h"
#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/MascotData.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/VehicleData.h"
#include "screens/events/EventElements.h"
#include "screens/events/SubFormParadeSettingSub.h"

namespace merrow {

SubFormParadeElementInfoSub::SubFormParadeElementInfoSub(List<int> elementIds, int index,
                                                         SubFormParadeSettingSub* settingForm)
    : elementIds_(std::move(elementIds)), settingForm_(settingForm) {
  pageNum_ = index;
  // Counted on the member, as the parameter has already been moved from.
  maxPage_ = elementIds_.Count();
}

SubFormParadeElementInfoSub::~SubFormParadeElementInfoSub() = default;

bool SubFormParadeElementInfoSub::Init() {
  UpdateInfo();
  return SubFormParadeElementInfo::Init();
}

void SubFormParadeElementInfoSub::UpdateInfo() {
  const ParadeElementData& element = Data::ParadeElement[elementIds_[pageNum_]];
  Require(element.GetBaseData()).deleteNew_ = true;
  explain_ = element.explain;
  volume_ = element.volume;
  seasonFrame_ = element.season;

  // Cleared first, since a float or a character without mascot data sets no value and would show
  // the last page's.
  popularity_ = 0;
  isVehicle_ = element.type == ParadeElementType::Float;
  if (isVehicle_) {
    const VehicleData& vehicle = Data::Vehicle[element.elementId];
    name_ = vehicle.GetName();
    vehicleImgId_ = vehicle.imgId;
  } else {
    currentChara_ = &Data::Chara[element.elementId];
    name_ = currentChara_->Name();
    if (const MascotData* mascot = currentChara_->GetMascotData()) popularity_ = mascot->GetParadeExtraPopularity();
  }
  UpdateButton();
}

void SubFormParadeElementInfoSub::UpdateButton() {
  enum ButtonText { kAdd, kRemove, kNoRoom };
  volumeImgId_ = R::Num::IMG_NUM_8X10_B;
  buttonVisible_ = settingForm_ != nullptr;
  if (!settingForm_) return;

  isSelected_ = settingForm_->IsSelected(pageNum_);
  capacityNum_ = settingForm_->CapacityLeft();
  // A chosen element can be taken out however little room is left. With volume 30 and 20 left, an
  // unchosen one gets the grey text and the red digits.
  buttonEnable_ = isSelected_ || capacityNum_ >= volume_;
  if (buttonEnable_) {
    buttonText_ = DialogData::Get(DialogData::ButtonParadeElement, isSelected_ ? kRemove : kAdd);
  } else {
    buttonText_ = Concat(u"<co=808080>", DialogData::Get(DialogData::ButtonParadeElement, kNoRoom), u"</co>");
    volumeImgId_ = R::Num::IMG_NUM_8X10_R;
  }
}

void SubFormParadeElementInfoSub::UpdatePage() {
  apdat_.PlaySe(Se::Click);
  UpdateInfo();
  SubFormParadeElementInfo::UpdatePage();
}

bool SubFormParadeElementInfoSub::OnTouch(Key::ID key) {
  if (key == kToggleKey && settingForm_) {
    settingForm_->Toggle(pageNum_);
    // The toggle changes the room left, so the button must be worked out again.
    UpdateInfo();
  }
  // A grey button has no focus to turn the pages with.
  if (!buttonEnable_ && key == Key::ID::LEFT)
    MinusPage();
  else if (!buttonEnable_ && key == Key::ID::RIGHT)
    PlusPage();
  return SubFormParadeElementInfo::OnTouch(key);
}

void SubFormParadeElementInfoSub::OnDrawParadeCast(Graphics& g, int x, int y) {
  g.SetRenderMode(Graphics::OP_ADD, kOpaque);
  // currentChara_ is set by character pages alone and still holds the last one on a float's page,
  // so this may be drawn only for characters.
  DrawPerformer(g, Require(currentChara_), x, y, {.scale = 200});
  g.SetRenderMode();
}

}  // namespace merrow
