#pragma once

#include "framework/app/LibraryFormBase.h"

namespace velmo {

// Explains the cursor that a pad can steer.
class ControllerForm : public LibraryFormBase {
 public:
  // Shows it, once a run.
  static void Start();

  ControllerForm() : LibraryFormBase(FORMID_CONTROLLER) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;

 private:
  static inline bool disp = false;
};

}  // namespace velmo
