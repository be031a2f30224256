#pragma once

#include <functional>
#include <optional>

#include "framework/base/List.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"
#include "framework/graphics/Matrix4x4.h"
#include "framework/graphics/Rectangle.h"
#include "framework/graphics/RectangleF.h"

namespace velmo {

class Graphics;
class Seb;

// A speech balloon around a short text, with its tail at the speaker. Drawn into an image, it is queued there and
// appears, sharp, when that image reaches the screen.
class Balloon : public Object {
 public:
  static constexpr int COLOR_BLUE = static_cast<int>(0xFF0C45FB);
  static constexpr int COLOR_RED = static_cast<int>(0xFFFF3838);
  static constexpr int COLOR_BLACK = static_cast<int>(0xFF1E1E1E);
  static constexpr int COLOR_SHADOW = static_cast<int>(0xFFACACAC);
  enum class Colors { Blue = COLOR_BLUE, Red = COLOR_RED, Black = COLOR_BLACK, Shadow = COLOR_SHADOW };

  // These draw in the room left and right of the text, whose top is at y.
  using BalloonRender = std::function<void(Graphics& g, float y, const RectangleF& left, const RectangleF& right)>;
  using BalloonRender2 =
      std::function<void(Graphics& g, float y, const RectangleF& left, const RectangleF& right, int frame)>;

  Balloon(const String& text, int color);
  // Everything but WidthMax.
  Balloon(const Balloon& balloon);

  const String& Text() const { return text_; }
  // Translates it.
  void SetText(const String& text);
  int TextColor() const { return look_.textColor; }
  void SetTextColor(int color) { look_.textColor = color; }
  float Scale() const { return look_.scale; }
  void SetScale(float scale) { look_.scale = scale; }
  // The frame's sheet: nine slices row by row, then the tail. Null draws the text alone.
  const Ref<velmo::Seb>& Seb() const { return look_.seb; }
  void SetSeb(Ref<velmo::Seb> seb) { look_.seb = std::move(seb); }
  int FontSize() const { return look_.fontSize; }
  void SetFontSize(int size) { look_.fontSize = size; }
  // The text shrinks to this width; 0 for no limit.
  int WidthMax() const { return widthMax_; }
  void SetWidthMax(int width) { widthMax_ = width; }
  // Counts draws.
  int Frame() const { return frame_; }
  void SetFrame(int frame) { frame_ = frame; }

  void SetTail(bool show) { look_.isTail = show; }
  // The frame stands this far right of the point that the tail points at, in the balloon's units, as a balloon moved
  // clear of something in its way does: the tail stays at the point, and is left out where the frame has moved off it.
  void SetFrameOffset(float right) { frameOffset_ = right; }
  void SetShadow(bool show, int color);
  void SetClip(int x, int y, int width, int height);
  // A mask that covers one side cuts the balloon; any other overlap hides it.
  void AddMask(int x, int y, int width, int height);

  // Extra room around the text, as given or as wide as two pictures. The callback is of either kind, or null.
  template <class Callback = std::nullptr_t>
  void SetSpace(int left, int right, int top, int bottom, Callback callback = nullptr) {
    space_ = {.left = left, .right = right, .top = top, .bottom = bottom};
    SetCallback(std::move(callback));
  }
  template <class Callback = std::nullptr_t>
  void SetSpace(const Ref<velmo::Seb>& leftSeb, int leftFrame, const Ref<velmo::Seb>& rightSeb, int rightFrame, int top,
                int bottom, Callback callback = nullptr) {
    SetSpace(RoomFor(leftSeb, leftFrame), RoomFor(rightSeb, rightFrame), top, bottom, std::move(callback));
    space_.leftPicture = {leftSeb, leftFrame};
    space_.rightPicture = {rightSeb, rightFrame};
  }

  // The tail points at (x, y). The matrix maps the borders, the clip and the masks into the drawing's space.
  void Draw(Graphics& g, float x, float y, const Matrix4x4& matrix = {});

  // Keeps every balloon within these edges; NaN leaves a side open.
  static void SetBorder(float left, float right, float top, float bottom);

  // Renders the common frame sizes once, so that most balloons are one scaled picture.
  static void MakeTemplate();
  static bool HasTemplate();
  static void DisposeTemplate();
  static void DrawTemplate(Graphics& g, int x, int y, int width, int height);
  // Tiles a frame over an area; -1 takes the frame's own width or height.
  static void DrawRepeat(Graphics& g, float x, float y, int width, int height, velmo::Seb& seb, int frame);

  static float ClampMin(float value, float min) { return value < min ? min : value; }
  static float ClampMax(float value, float max) { return value > max ? max : value; }
  static float Clamp(float value, float min, float max) { return ClampMax(ClampMin(value, min), max); }

  // A second scale, which the image that carries the balloon sets while it is drawn.
  float scale2_ = 1;

 private:
  class Painter;

  struct Look {
    int textColor = COLOR_BLACK;
    int shadowColor = COLOR_SHADOW;
    bool isShadow = true;
    bool isTail = true;
    float scale = 1;
    int fontSize = 9;
    Ref<velmo::Seb> seb;
  };

  struct Picture {
    Ref<velmo::Seb> seb;
    int frame = 0;
  };

  struct Space {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    Picture leftPicture{};
    Picture rightPicture{};
    BalloonRender render{};
    BalloonRender2 render2{};
  };

  static int RoomFor(const Ref<velmo::Seb>& seb, int frame);
  void SetCallback(std::nullptr_t) {}
  void SetCallback(BalloonRender render) { space_.render = std::move(render); }
  void SetCallback(BalloonRender2 render) { space_.render2 = std::move(render); }
  void Queue(Graphics& g, float x, float y) const;

  String text_;
  Look look_;
  Space space_;
  int widthMax_ = 0;
  float frameOffset_ = 0;
  int frame_ = 0;
  std::optional<RectangleF> clip_;
  List<Rectangle> maskList_;
};

}  // namespace velmo
