#pragma once

#include "framework/data/Rect.h"
#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
class TouchEvent;
}  // namespace velmo

namespace merrow {

// A button of the park screen's own. While disabled it stands still and is not drawn, so no touch can reach it.
class Control : public Object {
 public:
  bool Enabled() const { return enabled_; }
  void Enable() { enabled_ = true; }
  void Disable() { enabled_ = false; }

  // The top-left corner, on the screen.
  Point Position() const { return position_; }
  void SetPosition(const Point& position) { position_ = position; }
  virtual Rect GetBounds() const = 0;

  void Update() {
    if (enabled_) OnUpdate();
  }
  void Draw(Graphics& g) {
    if (enabled_) OnDraw(g);
  }
  // False when it took the touch.
  virtual bool OnTouchEvent(TouchEvent& e) { return true; }

 protected:
  virtual void OnUpdate() {}
  virtual void OnDraw(Graphics& g) {}

 private:
  bool enabled_ = true;
  Point position_;
};

}  // namespace merrow
