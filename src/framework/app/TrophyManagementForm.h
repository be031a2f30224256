#pragma once

#include "framework/app/LibraryFormBase.h"

namespace velmo {

// Lets the developer unlock and reset trophies.
class TrophyManagementForm : public LibraryFormBase {
 public:
  TrophyManagementForm() : LibraryFormBase(FORMID_TROPHY_MANAGER) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;

 private:
  // The lines after the trophies.
  enum { kUnlockAll, kResetAll, kResetThanks };

  // Returns what it did.
  String Apply(int line);
  void DrawLine(Graphics& g, int line, const String& text, int x, int y, int touchHeight);

  List<String> trophyList_;
  String log_;
  int logTime_ = 0;
};

}  // namespace velmo
