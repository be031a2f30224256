#pragma once

#include "ui/widgets/Colors.h"
#include "ui/widgets/Key.h"
#include "ui/widgets/Pos.h"

namespace velmo {
class Graphics;
class Image;
class Seb;
}  // namespace velmo

namespace merrow {

// A picture or a sheet frame at a position, optionally with a caption and a touch region that makes it a button.
class MySprite : public Object {
 public:
  MySprite();
  explicit MySprite(Ref<Image> image);
  MySprite(Ref<Seb> seb, Array<Ref<Image>> images, bool bButton);

  // Takes the whole picture, at its own size.
  virtual void SetImage(Ref<Image> image);
  // Takes this part of it, at its own size.
  void SetUV(int u, int v, int uW, int vH);
  void SetSebFrame(int frame);
  void SetSebFrameForButton(int buttonFrame, int buttonFramePushing);

  virtual void SetPos(Pos pos) { pos_ = pos; }
  void SetX(float x) { pos_.x = ToInt(x); }
  void SetY(float y) { pos_.y = ToInt(y); }
  int GetX() const { return pos_.x; }
  int GetY() const { return pos_.y; }
  // Centres it on the game view.
  void UpdatePosCenter();
  void SetWidth(int width) { width_ = width; }
  void SetHeight(int height) { height_ = height; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetOriginalWidth() const;
  int GetOriginalHeight() const;
  void SetAlpha(int alpha) { alpha_ = alpha; }
  void SetVisible(bool visible) { bVisible_ = visible; }
  bool IsVisible() const { return bVisible_; }

  // A width of -1 is the sprite's, and a pushed offset of -1 the released one.
  void SetText(String text, int fontColor, Pos plus = {}, int textLimitWidth = -1, Pos plusPushing = {-1, -1});
  void SetTextBold(bool bold, int color);
  void SetTextCenter(bool center) { bTextCenter_ = center; }

  void SetTouch(Key::STATE id, int value);
  int GetTouchValue() const { return touchValue_; }

  // True when one of the events clicked the sprite.
  bool Update(const List<TouchEvent*>& touchEvents = {});
  virtual void Draw(Graphics& g);

  void SaveOrLoad(merrow::SaveOrLoad& stream);

 protected:
  Ref<Image> image_;
  Pos pos_;
  int u_ = 0, v_ = 0;
  int width_ = 0, height_ = 0;

 private:
  void UpdateUv();
  void DrawCaption(Graphics& g) const;

  Ref<Seb> seb_;
  Array<Ref<Image>> images_;
  int offsetX_ = 0, offsetY_ = 0;
  int uW_ = 0, vH_ = 0;  // Also the size of the touch region.
  int sebFrame_ = -1;    // -1 leaves the sheet on its own frame.
  int alpha_ = kOpaque;
  bool bVisible_ = true;

  Key::STATE touchId_ = Key::STATE::MAX;
  int touchValue_ = -1;
  bool bButton_ = false;
  bool bPushing_ = false;
  int buttonFrame_ = 0, buttonFramePushing_ = 0;

  String strText_;
  int fontColor_ = 0;
  int textLimitWidth_ = -1;
  Pos plusTextPos_, plusTextPosPushing_;
  bool bTextBold_ = false;
  bool bTextCenter_ = false;
  int textBoldColor_ = 0;
};

}  // namespace merrow
