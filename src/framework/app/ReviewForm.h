#pragma once

#include "framework/app/LibraryFormBase.h"
#include "framework/app/LibraryLook.h"

namespace velmo {

// Asks the player to review the game in the store. Its texts are drawn as they are given.
class ReviewForm : public LibraryFormBase {
 public:
  enum { RESULT_NONE = -1, RESULT_CANCEL, RESULT_REVIEW };

  ReviewForm(int viewW, int viewH) : LibraryFormBase(FORMID_REVIEW), viewW_(viewW), viewH_(viewH) {}

  // The background darkens before the window appears.
  void FadeIn() { fadeFrame_ = 0; }

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;

  String titleMessage_ = u"おねがい";
  String fukidashiMessage_ = u"よかったらストアでレビューしてね";
  String thanksMessage_ = u"レビューありがとう!!";
  String writeMessage_ = u"レビューする";
  String endMessage_ = u"戻る";
  int titleColor_ = Graphics::WHITE;
  int fukidashiColor_ = look::kDarkColor;
  int selectColor_ = Graphics::GetColorOfRGB(87, 248, 251);
  int writeColor_ = look::kDarkColor;
  Point fukidashiOffset_;
  bool fukidashiVisible_ = true;
  int result_ = RESULT_NONE;

 private:
  static constexpr int kShown = -1;

  void Answer(int result);

  int viewW_, viewH_;
  int fadeFrame_ = kShown;
};

}  // namespace velmo
