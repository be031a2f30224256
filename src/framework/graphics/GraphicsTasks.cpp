// Text, balloons and touch regions that were drawn into an image follow it onto the screen.

#include <algorithm>

#include "framework/app/SurfaceBase.h"
#include "framework/app/TouchComponent.h"
#include "framework/app/TouchOption.h"
#include "framework/graphics/GraphicsInternal.h"
#include "framework/graphics/Offscreen.h"
#include "framework/text/Balloon.h"
#include "framework/text/Font.h"

namespace velmo {
namespace {

// Tasks are cut to their image, and their sizes were localised when they were queued.
class TaskScope {
 public:
  // The clip comes first and the font setting second; the destructor undoes them in the reverse
  // order. Both last for the whole replay, so the callers must not leave the scope between two
  // tasks.
  TaskScope(Graphics& g, float x, float y, float width, float height) : g_(g) {
    g.ClipRect(x, y, width, height, true);
    Font::PushLocalizeSetting(false);
  }
  TaskScope(const TaskScope&) = delete;
  ~TaskScope() {
    Font::PopLocalizeSetting();
    g_.PopClip();
  }

 private:
  Graphics& g_;
};

}  // namespace

// The queued component stays as it is and a copy goes to the surface, since the same image can be
// drawn again elsewhere. A component queued at x 30 in a blit with sx 10 and dx 100 lands at 120.
void Graphics::ReplayTouchTasks(const Image& image, const Blit& blit) {
  for (int i = 0; i < image.touchTasksNum_; ++i) {
    const Image::TouchTask& task = image.touchTasks_[i];
    if (!task.Surface || task.Surface->ExistTouchComponent(*task.Component)) continue;
    const Ref<TouchComponent> copy = New<TouchComponent>(*task.Component);
    copy->x = ToInt(blit.dx + copy->x - blit.sx);
    copy->y = ToInt(blit.dy + copy->y - blit.sy);
    copy->hasCount = 0;
    if (copy->option) copy->option->hasCount = 0;
    task.Surface->AddTouchComponent(copy);
  }
}

void Graphics::ReplayTextTasks(const Image& image, const Blit& blit) {
  const TaskScope scope(*this, blit.dx, blit.dy, blit.width, blit.height);
  const ColorScope colored(*this, color_);
  PushFont();
  const ScopeGuard restoreFont([this] { PopFont(); });

  // The smaller ratio keeps the letters in proportion: a 100 by 100 source drawn 200 wide and 100
  // high gives a zoom of 1, not 2.
  const float zoom = std::min(blit.width / blit.swidth, blit.height / blit.sheight);
  for (int i = 0; i < image.textRenderTasksNum_; ++i) {
    const Image::TextRenderTask& task = image.textRenderTasks_[i];
    // The size is changed in a buffer font, so the task keeps the size it was queued with and the
    // next replay can use another zoom.
    fontBuf_->Copy(*task.Font);
    fontBuf_->SetSize(ToInt(zoom * task.Font->usedSize_ + 0.01f), false);
    SetFont(fontBuf_);
    SetColor(task.Color);
    DrawString(task.Text, blit.dx + zoom * (task.X - blit.sx), blit.dy + zoom * (task.Y - blit.sy), task.Anchor);
  }
}

void Graphics::ReplayBalloonTasks(const Image& image, const Blit& blit) {
  const TaskScope scope(*this, blit.dx, blit.dy, blit.width, blit.height);
  const float zoom = std::min(blit.width / blit.swidth, blit.height / blit.sheight);
  for (int i = 0; i < image.balloonRenderTasksNum_; ++i) {
    const Image::BalloonRenderTask task = image.balloonRenderTasks_[i];
    Matrix4x4 matrix;
    if (task.Offscreen) {
      matrix = task.Offscreen->dynamicTransform_;
      matrix.At(1, 3) = -matrix.At(1, 3);  // Balloons have y downwards.
    }
    // The balloon itself is scaled for this one draw and gets its old scale back at the end of the
    // pass.
    const ScopedValue zoomed(task.Balloon->scale2_, task.Balloon->scale2_ * zoom);
    task.Balloon->Draw(*this, blit.dx + zoom * (task.X - blit.sx), blit.dy + zoom * (task.Y - blit.sy), matrix);
  }
}

}  // namespace velmo
