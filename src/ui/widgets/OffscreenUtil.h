#pragma once

#include <functional>

#include "framework/graphics/Offscreen.h"
#include "ui/widgets/EditorRect.h"
#include "ui/widgets/FormEditorCamera.h"

namespace merrow {

class MyFormBase;

// What a screen is told when it is to draw a layer of its offscreen view.
struct OffscreenArg {
  Graphics& G;
  velmo::Offscreen& Offscreen;
  int RefId;
  float OffsetX, OffsetY;  // The camera's. Only a full-screen view leaves applying them to the screen.
  float Scale;             // Percent.
};

struct OnTouchOffscreenArg {
  PointF TouchPos;  // In camera units.
  int RefId;
};

// Shows part of a picture that is larger than the screen. The screen draws the picture, in a layer that is redrawn
// every frame and one that is kept. While the view is drawn full screen, touches pan and zoom it.
class OffscreenUtil : public Object {
 public:
  enum class OriginX { Left, Center, Right };
  enum class OriginY { Top, Middle, Bottom };
  // The sides from which the shown region's x and y are measured.
  struct Origin {
    OriginX x = OriginX::Right;
    OriginY y = OriginY::Top;
  };

  using DelegateDynamicRender = std::function<void(const OffscreenArg&)>;
  using DelegateStaticRender = std::function<bool(const OffscreenArg&)>;
  using DelegateOnTouch = std::function<bool(const OnTouchOffscreenArg&)>;

  // It takes designated initialisers, in this order.
  struct Options {
    bool isUseBlur = true;  // The picture becomes the one that BlurControl blurs.
    Origin origin;
    Origin originFullScreen;
    int refId = -1;  // Handed back to the delegates.
    DelegateDynamicRender dynamicRender;
    DelegateStaticRender staticRender;
    DelegateOnTouch onTouch;
  };

  explicit OffscreenUtil(MyFormBase& formBase) : OffscreenUtil(formBase, Options()) {}
  OffscreenUtil(MyFormBase& formBase, Options options);
  ~OffscreenUtil() override;

  // The view stays in full-screen mode only while it is drawn so in every frame.
  void Update();
  // Draws `source` into the box at (x, y). A source size of -1 follows from the box and the scale, which is a factor.
  void Draw(Graphics& g, float x, float y, int width, int height, float scale, const editor::Rect& source,
            bool isFullScreen);
  // The part of the picture that such a draw shows.
  editor::Rect SourceRegion(int width, int height, float scale, editor::Rect source, bool isFullScreen) const;

  void OnTouchEvent(const TouchEvent& e);
  bool OnTouchOffscreen(const PointF& touchPos);

  void UpdateStaticsOffscreenPos();
  // Has the kept layer drawn again with the next frame.
  void RequestStaticRender() { isUpdateStaticRender_ = true; }

  // Large enough for what the smallest zoom shows.
  static Offscreen::Layout GetLayoutMethod();
  static constexpr int GetScaleMin() { return FormEditorCamera::MIN_CAMERA_SCALE; }
  static bool CheckMainBlurDraw();
  // The owner is on top, in a window that has the focus.
  bool Active() const;
  bool IsFullScreen() const { return isFullScreen_; }

  FormEditorCamera camera_;
  editor::Rect rect_;  // Where it was last drawn.

 protected:
  void Construct() override;

 private:
  bool DynamicRender(Graphics& g, Offscreen& offscreen);
  bool StaticRender(Graphics& g, Offscreen& offscreen);
  OffscreenArg ArgFor(Graphics& g, Offscreen& offscreen) const;

  WeakRef<MyFormBase> formBase_;
  const Options options_;
  Ref<Offscreen> offscreen_;
  bool isUpdateStaticRender_ = false;
  bool isFullScreen_ = false;
};

}  // namespace merrow
