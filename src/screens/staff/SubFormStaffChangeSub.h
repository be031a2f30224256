#pragma once

#include "screens/staff/SubFormStaffChange.h"

namespace merrow {

// Asks whether to move a cast member to another house, whose own member, if it has one, moves the other way.
class SubFormStaffChangeSub : public SubFormStaffChange {
 public:
  enum class Result { Default = -1, Replaced = 1 };

  SubFormStaffChangeSub(Ref<Entity> from, Ref<Entity> to);
  // A preview, which changes nothing. An id without a row stands for an empty house.
  explicit SubFormStaffChangeSub(std::array<int, 2> staffIds);
  ~SubFormStaffChangeSub() override;

  bool Update() override;
  bool OnTouch(Key::ID key) override;

 private:
  Ref<Entity> from_, to_;
  bool isConfirmed_ = false;
};

}  // namespace merrow
