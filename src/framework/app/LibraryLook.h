#pragma once

#include "framework/data/Rect.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/ScopedMatrix.h"

// The look that the framework's own forms share.
namespace velmo::look {

constexpr int kTitleColor = Graphics::GetColorOfRGB(250, 250, 225);
constexpr int kTextColor = Graphics::GetColorOfRGB(44, 21, 10);
constexpr int kHighlightColor = Graphics::GetColorOfRGB(48, 181, 236);
constexpr int kDarkColor = Graphics::GetColorOfRGB(30, 30, 30);
constexpr int kTitleHeight = 21;
constexpr int kLineSpace = 6;
constexpr int kNoticeWidth = 200, kNoticeHeight = 110;
constexpr int kButtonLabelHeight = 16;
// A form's connecting wheel stands this far below the screen's centre.
constexpr int kConnectingDrop = 12;
// Opacities of the black that a form lays over the screen behind it.
constexpr int kLightShade = 64;
constexpr int kHalfShade = 128;
constexpr int kDeepShade = 192;

enum class Bar { Normal = 1, Highlighted, Current };

// Puts the origin in the screen's corner for as long as it lives.
class WholeScreen {
 public:
  // Also covers the screen with black of that opacity.
  WholeScreen(Graphics& g, int shade);
  ~WholeScreen() { g_.PopOrigin(); }

  Rect Centered(int w, int h) const { return {width / 2 - w / 2, height / 2 - h / 2, w, h}; }

  // In logical units.
  const int width, height;

 private:
  Graphics& g_;
};

// The frame lies around the rectangle, and the title bar along its top.
void DrawWindow(Graphics& g, const Rect& window, const String& title);
// A window with the title "メッセージ" and a text in the middle.
void DrawNotice(Graphics& g, const Rect& window, const String& text);
void DrawBar(Graphics& g, int x, int y, int width, Bar bar);
void DrawButton(Graphics& g, int x, int y, int width, const String& label, bool highlighted);
void DrawCentered(Graphics& g, const String& text, const Rect& box, int color);

// A row of a menu: its bar lies inset in it, and its label in a box a little further in.
constexpr Rect RowBar(const Rect& row) { return {row.X + 16, row.Y + 6, row.Width - 32, row.Height - 12}; }
constexpr Rect RowLabel(const Rect& row) { return {row.X + 20, row.Y + 4, row.Width - 40, row.Height - 8}; }

// Draws with a scale about each thing's own place.
template <class Draw>
void Scaled(Graphics& g, float scale, Draw draw) {
  WithMatrix(g, Matrix::Scale(scale, scale), draw);
}

// Moves a choice round a list.
constexpr int Wrapped(int index, int count) { return count > 0 ? (index % count + count) % count : 0; }

}  // namespace velmo::look
