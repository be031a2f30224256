/*
 * Announces one acquisition, with the texts and exhibit chosen by its type. The constructor looks
 * up the table rows, FirstUpdate turns them into a title, a message and a picture, and Advance
 * then runs the dismissal. OnTouch merely moves phase_ from NORMAL to TALK; Advance takes it on to
 * EXIT and closes the form on a later call.
 */
#include "screens/research/SubFormGetSub.h"

#include "park/rules/Rewards.h"
#include "park/state/AppData.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/VehicleData.h"
#include "park/tables/ZoneData.h"
#include "screens/attractions/VehiclePicture.h"
#include "screens/build/SubFormBuildGuide.h"
#include "screens/research/ResearchElements.h"

namespace merrow {
namespace {

enum Title { kVehicleTitle, kFacilityTitle, kFloatTitle };
enum Message { kResearchable, kZonePiece, kPlainFacility, kNewVehicle, kNewFloat };

String TitleOf(Title title) { return DialogData::Get(DialogData::TitleGet, title); }
String MessageOf(Message message, const String& args) {
  return DialogData::Get(DialogData::GetFacility, message, args);
}

// The order of the tests matters: a facility with both a research and a zone gets the research
// message. Ids count from 0, so a negative one means none.
String MessageFor(const FacilityData& facility) {
  if (facility.researchId >= 0) return MessageOf(kResearchable, facility.Name());
  if (facility.zoneId < 0) return MessageOf(kPlainFacility, facility.Name());
  return MessageOf(kZonePiece, Concat(facility.Name(), "\t", Data::Zone[facility.zoneId].GetName()));
}

}  // namespace

// Facility ids and vehicle ids index different tables, so the type decides which pointer is set.
// The other stays null, and later code relies on that, as Advance does when it tests facility_.
SubFormGetSub::SubFormGetSub(int id, Type type) : type_(type) {
  if (type == Type::Facility) {
    facility_ = &Data::Facility[id];
    return;
  }
  vehicle_ = &Data::Vehicle[id];
  if (type != Type::Vehicle) return;
  // Finds the first ride that lists this vehicle. Rides without a vehicle list are passed over,
  // and attraction_ stays null if none matches.
  attraction_ = Data::Attraction.FindFirst([id](const AttractionData& ride) {
    return ride.vehicleDataIds && std::ranges::count(ride.vehicleDataIds, id) > 0;
  });
}

void SubFormGetSub::FirstUpdate() {
  apdat_.PlayJingleEx(type_ == Type::Facility ? Se::Pop : Se::Win);
  wait_.Start();
  switch (type_) {
    case Type::Facility:
      return PresentFacility();
    case Type::Vehicle:
      return PresentVehicle();
    case Type::ParadeFloat:
      return PresentFloat();
  }
}

void SubFormGetSub::PresentFacility() {
  title_ = TitleOf(kFacilityTitle);
  message_ = MessageFor(*facility_);

  const ChipData& chip = Data::Chip[facility_->chipDataId];
  // A thumbnail is preferred; without one the facility is shown by its map chip.
  if (chip.thumbnailImgId() >= 0) {
    exhibit_ = Exhibit::Thumbnail;
    chipImgId_ = chip.thumbnailImgId();
    return;
  }
  ShowMapChip(Pack{chip.res}, chip.sebId, chip.imgId, chip.SubFormLayerNo());
}

void SubFormGetSub::PresentVehicle() {
  // A vehicle that no ride lists still gets its message, with an empty ride name before the tab.
  const String ride = attraction_ ? Data::Facility[attraction_->facilityId].Name() : String(u"");
  title_ = TitleOf(kVehicleTitle);
  message_ = MessageOf(kNewVehicle, Concat(ride, "\t", vehicle_->GetName()));
  exhibit_ = Exhibit::Vehicle;
}

void SubFormGetSub::PresentFloat() {
  title_ = TitleOf(kFloatTitle);
  message_ = MessageOf(kNewFloat, vehicle_->GetName());
  exhibit_ = Exhibit::ParadeFloat;
  chipImgId_ = vehicle_->imgId;
}

void SubFormGetSub::OnDrawVehicle(const OnDrawData& at) {
  // The ride's own vertical offset is applied if there is a ride, else 0.
  DrawVehicle(at.g, at.x, at.y + (attraction_ ? attraction_->vehicleSettingOffsetY : 0), Require(vehicle_),
              at.flipMode);
}

// A lesson opens above the pop-up, which therefore closes only once the lesson is over.
void SubFormGetSub::Advance() {
  wait_.Update();
  nextVisible_ = wait_.Count() == 0 && phase_ == Phase::NORMAL;
  if (phase_ == Phase::EXIT) {
    apdat_.PlaySe(Se::Cancel);
    Close();
  } else if (phase_ == Phase::TALK) {
    // The phase changes before Explain runs, so the lesson is asked for once and the next call of
    // Advance closes the form.
    phase_ = Phase::EXIT;
    if (facility_) Explain();
  }
}

void SubFormGetSub::Explain() {
  const BuildHint hint = TeachFirstAcquisition(*facility_);
  if (hint == BuildHint::ExtendCourse) Push(New<SubFormBuildGuide1Sub>());
  if (hint == BuildHint::RaiseCourse) Push(New<SubFormBuildGuide2Sub>());
}

bool SubFormGetSub::OnTouch(Key::ID key) {
  if (!IsScreenTouch(key)) return false;
  // A touch during the wait just asks to skip it, so it takes another touch after the wait to
  // dismiss the pop-up.
  if (wait_.Count() == 0 && phase_ == Phase::NORMAL) phase_ = Phase::TALK;
  wait_.SkipReq = true;
  return false;
}

}  // namespace merrow
