#pragma once

#include "ui/forms/FormUtil.h"

namespace merrow {

// Opens the information screen that suits a placed facility, from which the player can leaf through the others.
class InformationForms {
 public:
  using Entries = List<Ref<FormUtil::RankingEntry>>;
  enum class Type { Zone, Attraction, Object };

  InformationForms() = delete;

  // All that stand in the park, by facility and serial number.
  static Entries AllFacilities();
  static Type GetInfoFormType(const FormUtil::RankingEntry& entry);
  // Over `form`, or on top of the stack. Null for an index outside the list.
  static Ref<MyFormBase> ShowInformationForm(const Entries& entries, int index, FormBase* form = nullptr);
  // One facility, among all that stand in the park.
  static void ShowInformationForm(int chipDataId, Entity* entity);
};

}  // namespace merrow
