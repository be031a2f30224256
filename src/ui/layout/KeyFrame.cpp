/*
 * Fills in a key through chained setters, each of which returns the same key, and finds the key
 * that holds at a given frame. An optional field that no setter touches stays empty, which tells
 * its reader to use the element's own value.
 */
#include "ui/layout/KeyFrame.h"

#include "ui/widgets/Colors.h"

namespace merrow {

KeyFrame& KeyFrame::Eased() {
  isTween_ = true;
  return *this;
}

KeyFrame& KeyFrame::Linear() {
  isConstSpeed_ = true;
  return Eased();
}

KeyFrame& KeyFrame::At(int x, int y) { return X(x).Y(y); }

KeyFrame& KeyFrame::X(int x) {
  x_ = x;
  return *this;
}

KeyFrame& KeyFrame::Y(int y) {
  y_ = y;
  return *this;
}

KeyFrame& KeyFrame::Size(int width, int height) {
  width_ = width;
  height_ = height;
  return *this;
}

// A scale of 0 is stored as 100, full size.
KeyFrame& KeyFrame::Scale(int percent) {
  scale_ = percent == 0 ? 100 : percent;
  return *this;
}

KeyFrame& KeyFrame::Alpha(int alpha) {
  alpha_ = alpha;
  return *this;
}

KeyFrame& KeyFrame::Rotation(int degrees, bool reverse) {
  rotateRate_ = degrees;
  isRotReverse_ = reverse;
  return *this;
}

KeyFrame& KeyFrame::Hidden() {
  isVisible_ = false;
  isEnableVariable_ = false;
  return *this;
}

// Keys are visible by default; what this adds is clearing isEnableVariable_, which takes the
// decision from a ShownIf.
KeyFrame& KeyFrame::Shown() {
  isVisible_ = true;
  isEnableVariable_ = false;
  return *this;
}

KeyFrame& KeyFrame::Touchable(bool touchable) {
  isTouchEnable_ = touchable;
  return *this;
}

KeyFrame& KeyFrame::Frame(int sebFrame) {
  sebFrame_ = sebFrame;
  return *this;
}

KeyFrame& KeyFrame::Sheet(int sebId) {
  sebId_ = sebId;
  return *this;
}

KeyFrame& KeyFrame::Image(int imageId) {
  imageId_ = imageId;
  return *this;
}

KeyFrame& KeyFrame::Source(int u, int v) {
  imageU_ = u;
  imageV_ = v;
  return *this;
}

KeyFrame& KeyFrame::Flip(int flipMode) {
  flipMode_ = flipMode;
  return *this;
}

KeyFrame& KeyFrame::Text(String text) {
  text_ = std::move(text);
  return *this;
}

KeyFrame& KeyFrame::Color(int red, int green, int blue) {
  color_ = Rgb(red, green, blue);
  return *this;
}

KeyFrame& KeyFrame::SoftKeys(SoftLabel::SOFT left, SoftLabel::SOFT right) {
  softLabel_ = {left, right};
  return *this;
}

// With KeyFrame(0, 10) before KeyFrame(5, 10), frame 7 gives the first, 12 the second and 15 null.
// The pointer leads into the list, so it must not be kept across changes to it.
const KeyFrame* FindKeyFrame(const List<KeyFrame>& keys, int frame) {
  const int index = keys.FindIndex([frame](const KeyFrame& key) { return key.Covers(frame); });
  return index >= 0 ? &keys[index] : nullptr;
}

}  // namespace merrow
