#pragma once

#include "screens/staff/SubFormStaffHouseList.h"

namespace merrow {

// Where the applicants of a recruitment arrive. The player picks an empty house to hire one of them for.
class SubFormStaffHouseListSub : public SubFormStaffHouseList {
 public:
  // The sparkle of a house that has been filled: updates until it starts, and to a frame.
  static constexpr int EFFECT_DELAY = 6;
  static constexpr int EFFECT_TEMPO = 5;

  // Until it is set to 0, every list draws the same applicants.
  static inline int64_t randSeed_ = 0;

  // Whether such a list is open.
  static bool IsExist();

  // The house with that number is selected. A resumed list does not announce its applicants.
  SubFormStaffHouseListSub(int serialNumber, bool resume) : SubFormStaffHouseList(serialNumber), isAnnounced_(resume) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

 private:
  void UpdateList() override;
  void UpdateEffect();
  void UpdateInfo();
  void AnnounceApplicants();
  void Fly();
  void Leave();
  void OnVacantHouseChosen(const Ref<Entity>& house) override;
  void OnDrawApplicants(Graphics& g, int x, int y) override;

  // Weak, so that a list that is dropped with its park does not block the recruiting of the next.
  static inline WeakRef<SubFormStaffHouseListSub> open_;

  WeakRef<Entity> hiringHouse_;  // Applicants are offered for it when the camera arrives.
  List<int> sparklingRows_;
  int effectCnt_ = 0;
  int orgScale_ = 0;
  bool isAnnounced_;
  bool isQuitConfirmed_ = false;
};

}  // namespace merrow
