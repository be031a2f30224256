/*
 * The common base of the widget windows: it keeps their soft key captions in place and draws the
 * frame, the title and lines of text. A derived window draws its content after DrawFrame, in the
 * coordinates that it leaves behind.
 */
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
  // Set again on each update, the captions come back if something else changed them; a finished
  // window leaves them alone.
  if (!IsFinished()) SetSoftLabel(defaultSoftId1_, defaultSoftId2_);
  return true;
}

void WidgetWindow::PlaySe(Key::ID key) {
  if (key == Key::ID::BACK) apdat_.PlaySe(Se::Cancel);
}

bool WidgetWindow::DrawFrame(Graphics& g, int width, int height, const String& title, int offsetY) {
  constexpr int kCorner = 40;
  // On false nothing more may be drawn, and the origin has not been moved by the offset.
  if (!DrawWindow(g, {.addY = static_cast<float>(offsetY), .width = width, .height = height, .chip = kCorner}))
    return false;
  // Moves the content along with the frame. The origin stays there on return, so the caller has to
  // reset it.
  g.SetOrigin(g.GetOriginFX(), g.GetOriginFY() + offsetY);
  g.SetColor(kWhite);
  g.DrawStringBold(title, width / 2, g.GetFont()->GetHeight() / 2 + 8, kBlack, Graphics::kCentered);
  return true;
}

void WidgetWindow::DrawLine(Graphics& g, const String& text, const editor::Rect& box, int fontSize, int color,
                            int anchor, int lineSpace) {
  if (text.IsNullOrEmpty()) return;
  g.PushFont(fontSize);
  const ScopeGuard popFont([&] { g.PopFont(); });
  TextLayout::Draw(g, text, box.x, box.y, box.width, box.height, color, lineSpace, anchor, /*ruby=*/false);
}

void WidgetWindow::DrawShadowedLine(Graphics& g, const String& text, const editor::Rect& box, int fontSize, int color,
                                    int shadow, int anchor, int lineSpace) {
  constexpr int kOffsets[][2] = {{-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  // Five copies go left, right and below, none straight above. The coloured text comes last, to
  // lie on top of them.
  for (const auto& [dx, dy] : kOffsets)
    DrawLine(g, text, {box.x + dx, box.y + dy, box.width, box.height}, fontSize, shadow, anchor, lineSpace);
  DrawLine(g, text, box, fontSize, color, anchor, lineSpace);
}

}  // namespace merrow
