/*
 * Announces a power by its id. FirstUpdate looks it up, fills the message and icon that the base
 * layout shows, and has ShowFacility search the research table for found facilities that it
 * serves, one of which lends its thumbnail to the scene.
 */
#include "screens/research/SubFormGetSubjectSub.h"

#include <algorithm>

#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/util/SoundDefine.h"

namespace merrow {

namespace {

// Whether the research offers one of the power's subjects.
bool OffersPower(const ResearchData& research, int powerId) {
  // Research without a subject list offers nothing, and subject ids missing from the table are
  // passed over.
  if (!research.subjectIds) return false;
  return std::ranges::any_of(research.subjectIds, [powerId](int subjectId) {
    const SubjectData* subject = Data::Subject.Find(subjectId);
    return subject && subject->powerId == powerId;
  });
}

}  // namespace

SubFormGetSubjectSub::SubFormGetSubjectSub(int powerId) : powerId_(powerId) {}

void SubFormGetSubjectSub::FirstUpdate() {
  const PowerData* power = Data::Power.Find(powerId_);
  if (!power) {
    // An unknown power closes the form before a jingle sounds or a text is set.
    Close();
    return;
  }
  apdat_.PlayJingleEx(SoundDefine::Get);
  message_ = DialogData::Get(DialogData::GetSubject, 0, power->name);
  iconFrame_ = power->iconFrame;
  ShowFacility();
}

Point SubFormGetSubjectSub::GetRandomPoint() { return {-70, 16}; }

void SubFormGetSubjectSub::ShowFacility() {
  facilities_.Clear();
  for (const ResearchData& research : Data::Research) {
    FacilityData* facility = research.GetFacilityData();
    if (facility && facility->isFound() && OffersPower(research, powerId_)) facilities_.Add(facility);
  }
  const Point at = GetRandomPoint();
  facilityX_ = at.X;
  facilityY_ = at.Y;

  // The first of them that has a picture of its own.
  for (const FacilityData* facility : facilities_) {
    // Facilities without a thumbnail stay in facilities_, so that list can be filled while
    // facilityVisible_ is still false.
    if (facility->thumbnailImgId < 0) continue;
    facilityImgId_ = facility->thumbnailImgId;
    facilityVisible_ = true;
    return;
  }
}

}  // namespace merrow
