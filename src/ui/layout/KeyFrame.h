#pragma once

#include <optional>

#include "park/util/Merrow.h"
#include "ui/widgets/SoftLabel.h"

namespace merrow {

// How an element looks over a span of the timeline: `KeyFrame(1, 20).Eased().At(0, -1).Alpha(255)`.
// Whatever a key leaves unsaid is the element's own. Where spans overlap, the first key of the list holds.
class KeyFrame {
 public:
  static constexpr int kNoRotation = -1;

  explicit KeyFrame(int startFrame, int frames = 1)
      : startFrameId_(startFrame < 0 ? 0 : startFrame), frameNum_(frames) {}

  // Moves from the values of the key before this one to its own, instead of holding them.
  KeyFrame& Eased();
  // The same, but position, rotation and sheet frame move at a constant speed.
  KeyFrame& Linear();

  KeyFrame& At(int x, int y);
  KeyFrame& X(int x);
  KeyFrame& Y(int y);
  KeyFrame& Size(int width, int height);
  KeyFrame& Scale(int percent);
  KeyFrame& Alpha(int alpha);
  KeyFrame& Rotation(int degrees, bool reverse = false);

  // A key shows its element, unless that has a ShownIf, which then decides. These two overrule it.
  KeyFrame& Hidden();
  KeyFrame& Shown();
  KeyFrame& Touchable(bool touchable = true);

  // Holds a sheet at one frame; without it the element's own frame runs on. For a part, its timeline frame.
  KeyFrame& Frame(int sebFrame);
  KeyFrame& Sheet(int sebId);
  KeyFrame& Image(int imageId);
  KeyFrame& Source(int u, int v);
  KeyFrame& Flip(int flipMode);
  KeyFrame& Text(String text);
  KeyFrame& Color(int red, int green, int blue);
  // For the keys of the layout itself.
  KeyFrame& SoftKeys(SoftLabel::SOFT left, SoftLabel::SOFT right);

  bool Covers(int frame) const { return frame >= startFrameId_ && frame < startFrameId_ + frameNum_; }

  int startFrameId_;
  int frameNum_;
  bool isTween_ = false;
  bool isConstSpeed_ = false;
  bool isVisible_ = true;
  bool isEnableVariable_ = true;
  std::optional<bool> isTouchEnable_;
  std::optional<int> x_, y_, width_, height_, alpha_, scale_;
  int rotateRate_ = kNoRotation;
  bool isRotReverse_ = false;
  std::optional<int> sebFrame_, sebId_, imageId_, imageU_, imageV_, flipMode_, color_;
  String text_;
  std::optional<std::pair<SoftLabel::SOFT, SoftLabel::SOFT>> softLabel_;
};

// The first key whose span holds the frame, or null.
const KeyFrame* FindKeyFrame(const List<KeyFrame>& keys, int frame);

}  // namespace merrow
