// The texts, balloons and touch regions that a picture carries to the screen.

#include "framework/app/SurfaceBase.h"
#include "framework/app/TouchComponent.h"
#include "framework/app/TouchOption.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Offscreen.h"
#include "framework/text/Balloon.h"

namespace velmo {
namespace {

template <class Task>
void Append(List<Task>& tasks, int& count, Task task) {
  if (count < tasks.Count()) {
    tasks[count] = std::move(task);
  } else {
    tasks.Add(std::move(task));
  }
  ++count;
}

}  // namespace

Image::BalloonRenderTask::BalloonRenderTask(const velmo::Balloon& balloon, float x, float y,
                                            velmo::Offscreen* offscreen)
    : Balloon(New<velmo::Balloon>(balloon)), X(x), Y(y), Offscreen(offscreen) {}

Image::TouchTask::TouchTask(SurfaceBase& surface, TouchComponent& component)
    : Surface(&surface), Component(&component) {
  for (int* value : {&component.x, &component.y, &component.width, &component.height}) {
    *value = ToInt(*value * surface.scaleRatio_ / 100 + 0.01f);
  }
}

void Image::AddTextRenderTask(TextRenderTask task) { Append(textRenderTasks_, textRenderTasksNum_, std::move(task)); }

void Image::AddBalloonRenderTask(BalloonRenderTask task) {
  Append(balloonRenderTasks_, balloonRenderTasksNum_, std::move(task));
}

void Image::AddTouchTask(TouchTask task) { Append(touchTasks_, touchTasksNum_, std::move(task)); }

void Image::ReleaseTasks() {
  // Slots past the count gave their hold up when the offscreen was redrawn, and their components may be in use again.
  for (int i = 0; i < touchTasksNum_; ++i) {
    TouchComponent& component = *touchTasks_[i].Component;
    --component.hasCount;
    if (component.option) --component.option->hasCount;
  }
  touchTasks_.Clear();
  textRenderTasks_.Clear();
  balloonRenderTasks_.Clear();
  touchTasksNum_ = textRenderTasksNum_ = balloonRenderTasksNum_ = 0;
}

}  // namespace velmo
