/*
 * Draws the shared parts of the framework's forms from the window sheet of Velmolib. WholeScreen
 * sets up the coordinates and the shade, then windows, bars and buttons are drawn over it, with
 * DrawCentered placing their texts.
 */
#include "framework/app/LibraryLook.h"

#include "framework/app/IApplication.h"
#include "framework/app/LogicalPixels.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Velmolib.h"
#include "framework/text/Language.h"
#include "framework/text/TextLayout.h"

namespace velmo::look {
WholeScreen::WholeScreen(Graphics& g, int shade)
    : width(ToInt(ToLogical(IApplication::GetWidth()))), height(ToInt(ToLogical(IApplication::GetHeight()))), g_(g) {
  // The destructor pops this origin, so nested instances must end in reverse order. It is pushed
  // before the fill, which therefore starts at the screen's corner.
  g.PushOrigin(0, 0);
  g.FillRect(0, 0, width, height, Graphics::GetColorOfRGB(0, 0, 0, shade));
}

void DrawWindow(Graphics& g, const Rect& window, const String& title) {
  constexpr int kFrame = 8, kTitleBarLayer = 9;
  Seb& sheet = Velmolib::Window();
  // The frame reaches 8 units beyond the window on each side: a 200 by 110 window reports and
  // draws 216 by 126.
  TellDrawnFrame(g, static_cast<float>(window.X - kFrame), static_cast<float>(window.Y - kFrame),
                 static_cast<float>(window.Width + 2 * kFrame), static_cast<float>(window.Height + 2 * kFrame));
  sheet.DrawRectLayer(g, window.X - kFrame, window.Y - kFrame, window.Width + 2 * kFrame, window.Height + 2 * kFrame, 0,
                      0);
  sheet.DrawHorizontalLayer(g, window.X, window.Y, window.Width, 0, kTitleBarLayer);
  g.DrawString(title, window.Center().X, window.Y + 5, Graphics::ANCHOR_CENTER, kTitleColor);
}

void DrawNotice(Graphics& g, const Rect& window, const String& text) {
  DrawWindow(g, window, Language::LT(u"メッセージ"));
  // The text is centred below the title bar, so a height of 110 leaves it 89.
  DrawCentered(g, text, {window.X, window.Y + kTitleHeight, window.Width, window.Height - kTitleHeight}, kTextColor);
}

void DrawBar(Graphics& g, int x, int y, int width, Bar bar) {
  // The numbers of Bar select the artwork in the sheet, so reordering the enum changes what is
  // drawn.
  Velmolib::Window().DrawHorizontalLayer(g, x, y, width, Ordinal(bar), 0);
}

void DrawButton(Graphics& g, int x, int y, int width, const String& label, bool highlighted) {
  DrawBar(g, x, y, width, highlighted ? Bar::Highlighted : Bar::Normal);
  DrawCentered(g, label, {x, y, width, kButtonLabelHeight}, highlighted ? kHighlightColor : kTextColor);
}

void DrawCentered(Graphics& g, const String& text, const Rect& box, int color) {
  TextLayout::Draw(g, text, box.X, box.Y, box.Width, box.Height, color, kLineSpace, Graphics::kCentered, false);
}

}  // namespace velmo::look
