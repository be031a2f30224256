#pragma once

#include "park/util/ResourceId.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// The base of the pop-ups that bring news: the standard window, with a scene above a message.
class AnnouncementForm : public LayoutForm {
 public:
  bool Update() override;
  void Draw(Graphics& g) override;

 protected:
  static constexpr int kSceneWidth = 206;
  static constexpr int kSceneHeight = 93;

  // A pop-up may wait long under others, so its show begins only at its first update.
  virtual void FirstUpdate() {}
  // In every update, before the layout's.
  virtual void Advance() {}

  // A scene's picture, unscaled and clipping what it holds, just below the top of the panel.
  static Element ScenePicture(ImgId picture);
  // The window, clear of the top bar.
  Element TitledWindow();
  // The message, uncovered from the top as `messageHeight_` grows.
  Element UnrolledMessage(int y, int height, int lineSpace);
  Element NextMark(int inset);

  String title_;
  String message_;
  int messageHeight_ = 0;
  bool nextVisible_ = false;

 private:
  bool isFirstUpdated_ = false;
};

}  // namespace merrow
