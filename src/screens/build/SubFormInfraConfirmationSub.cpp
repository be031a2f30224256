/*
 * Copies one row of the area table into the fields that the base lays out, then turns a key press
 * into the Yes or No handed to the opener.
 */
#include "screens/build/SubFormInfraConfirmationSub.h"

#include "park/state/AppData.h"
#include "park/tables/AreaData.h"
#include "park/tables/Data.h"
#include "screens/build/SubFormInfraListSub.h"
#include "ui/layout/Elements.h"

namespace merrow {

// The id is used directly as an index, so it must belong to an existing row.
SubFormInfraConfirmationSub::SubFormInfraConfirmationSub(int areaId) : area_(Data::Area[areaId]) {
  categoryName_ = SubFormInfraListSub::CategoryNames(area_.category);
  areaName_ = area_.name;
  thumbnailImgId_ = area_.thumbnailId;
  buildCost_ = area_.buildCost;
}

// Other keys return false and leave the result as it was.
bool SubFormInfraConfirmationSub::OnTouch(Key::ID key) {
  if (key != Key::ID::_0 && key != Key::ID::_1) return false;
  const bool ordered = key == Key::ID::_0;
  result_ = Ordinal(ordered ? Result::Yes : Result::No);
  if (ordered) apdat_.PlaySe(Se::Chord);
  return true;
}

}  // namespace merrow
