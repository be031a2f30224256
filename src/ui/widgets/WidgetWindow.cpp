#include "ui/widgets/WidgetWindow.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/TextLayout.h"
#include "park/state/AppData.h"

namespace merrow {

WidgetWindow::WidgetWindow() { keyFocus_->isEnable_ = false; }

bool WidgetWindow::Init() {
  defaultSoftId1_ = SOFT::NONE;
  defaultSoftId2_ = SOFT::MODORU;
  SubFormEx::Init();
  SetSoftLabel(defaultSoftId1_, defaultSoftId2_);
  return true;
}

bool WidgetWindow::Update() {
  SubFormEx::Update();
  if (!IsFinished()) SetSoftLabel(defaultSoftId1_, defaultSoftId2_);
  return true;
}

void WidgetWindow::PlaySe(Key::ID key) {
  if (key == Key::ID::BACK) apdat_.PlaySe(Se::Cancel);
}

bool WidgetWindow::DrawFrame(Graphics& g, int width, int height, const String& title, int offsetY) {
  constexpr int kCorner = 40;
  if (!DrawWindow(g, {.addY = static_cast<float>(offsetY), .width = width, .height = height, .chip = kCorner}))
    return false;
  g.SetOrigin(g.GetOriginFX(), g.GetOriginFY() + offsetY);
  g.SetColor(kWhite);
  g.DrawStringBold(title, width / 2, g.GetFont()->GetHeight() / 2 + 8, kBlack, Graphics::kCentered);
  return true;
}

void WidgetWindow::DrawLine(Graphics& g, const String& text, const editor::Rect& box, int fontSize, int color,
                            int anchor) {
  if (text.IsNullOrEmpty()) return;
  g.PushFont(fontSize);
  const ScopeGuard popFont([&] { g.PopFont(); });
  TextLayout::Draw(g, text, box.x, box.y, box.width, box.height, color, /*lineSpace=*/0, anchor, /*ruby=*/false);
}

void WidgetWindow::DrawEdgedLine(Graphics& g, const String& text, const editor::Rect& box, int fontSize, int color,
                                 int edge, int anchor) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx != 0 || dy != 0) DrawLine(g, text, {box.x + dx, box.y + dy, box.width, box.height}, fontSize, edge, anchor);
    }
  }
  DrawLine(g, text, box, fontSize, color, anchor);
}

}  // namespace merrow
