/*
 * Lays out a single band that reads card_ and alpha_ from the form, whatever the row.
 */
#include "screens/staff/SubFormStaffEffect.h"

#include "screens/staff/StaffElements.h"

namespace merrow {

Layout SubFormStaffEffect::Declare() {
  return Layout().Overlay().Children({
      staff::EffectBand([this](int) -> const StaffCard& { return card_; }).Alpha(&alpha_).PassAlpha(),
  });
}

}  // namespace merrow
