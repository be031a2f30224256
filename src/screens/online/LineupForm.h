#pragma once

#include "ui/forms/MyFormBase.h"

namespace velmo {
class LineupData;
class ResourceManager;
}  // namespace velmo

namespace merrow {

class MyTextLayout;

// Recommends another of the maker's apps: its banner and text, which are revealed in steps, a link to it, and a
// command back to the title.
class LineupForm : public MyFormBase {
 public:
  static constexpr int FORMID_LINEUP = 903;
  static constexpr int TYPE_MAIN = 0;
  static constexpr int RESLINEUPLAY_SEB_BG = 0;

  LineupForm() : MyFormBase(FORMID_LINEUP) {}
  explicit LineupForm(int type) : MyFormBase(FORMID_LINEUP), type_(type) {}
  ~LineupForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  bool CheckMainWindow() override { return false; }
  String ToString() const override { return Concat(u"LineupForm:", type_); }

  // 0 .. n - 1 an entry, n the command back.
  int GetSelect() const { return select_; }
  // The text is fully shown, and input is taken.
  bool IsRevealed() const { return push_; }

 private:
  int BackCommand() const { return linups_.Length(); }
  void SetSoftLabels();

  static inline Ref<ResourceManager> resLineupLayout_;

  int type_ = TYPE_MAIN;
  int select_ = 0;
  int loopCounter_ = 0;
  int frame_ = 0;
  Array<Ref<LineupData>> linups_;
  Ref<MyTextLayout> lay_;
  Array<int> clip_;
  bool push_ = false;
};

}  // namespace merrow
