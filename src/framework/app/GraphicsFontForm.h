#pragma once

#include "framework/app/LibraryFormBase.h"
#include "framework/data/Rect.h"

namespace velmo {

// The editor's tool that renders the text pictures which GraphicsFont has queued, and then closes. Each text is drawn
// in code colours, captured, and handed to GraphicsFontPainter.
class GraphicsFontForm : public LibraryFormBase {
 public:
  GraphicsFontForm() : LibraryFormBase(FORMID_GRAPHICS_FONT) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;

 private:
  void FinishTask();

  Rect captureRect_;
  int frame_ = 0;  // Updates spent on the first task.
};

}  // namespace velmo
