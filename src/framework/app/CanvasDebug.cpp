/*
 * Draws two debugging overlays as text, one of screen and input state and one of the forms the
 * form manager holds, and neither does anything unless Config::DEBUG is set. Both build their
 * lines afresh on every call and hand them to DrawLines, which sets the font and stacks them
 * downwards. Each line then goes through DrawStringBG, which lays a box behind the text.
 */
#include <cstdio>

#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/ShellSupport.h"
#include "framework/graphics/Graphics.h"

namespace velmo {
namespace {

constexpr int kMargin = 8;
constexpr int kTop = 112;
constexpr int kLineGap = 2;
constexpr int kInfoFontSize = 36;
constexpr int kFormFontSize = 12;
constexpr int kShade = Graphics::GetColorOfRGB(0, 0, 0, 128);

struct PadLabel {
  const char* label;
  int index;
};

constexpr PadLabel kAxes[] = {
    {"L-Stick-LR", Canvas::JOYSTICK_INDEX_StickLLeft},
    {"L-Stick-UD", Canvas::JOYSTICK_INDEX_StickLUp},
    {"R-Stick-LR", Canvas::JOYSTICK_INDEX_StickRLeft},
    {"R-Stick-UD", Canvas::JOYSTICK_INDEX_StickRUp},
};

constexpr PadLabel kButtons[] = {
    {"Button A", Canvas::JOYSTICK_INDEX_A},        {"Button B", Canvas::JOYSTICK_INDEX_B},
    {"Button X", Canvas::JOYSTICK_INDEX_X},        {"Button Y", Canvas::JOYSTICK_INDEX_Y},
    {"Button L", Canvas::JOYSTICK_INDEX_L},        {"Button R", Canvas::JOYSTICK_INDEX_R},
    {"Button ZL", Canvas::JOYSTICK_INDEX_ZL},      {"Button ZR", Canvas::JOYSTICK_INDEX_ZR},
    {"Button +", Canvas::JOYSTICK_INDEX_Plus},     {"Button -", Canvas::JOYSTICK_INDEX_Minus},
    {"D-Pad Left", Canvas::JOYSTICK_INDEX_Left},   {"D-Pad Up", Canvas::JOYSTICK_INDEX_Up},
    {"D-Pad Right", Canvas::JOYSTICK_INDEX_Right}, {"D-Pad Down", Canvas::JOYSTICK_INDEX_Down},
};

String TwoDecimals(float value) {
  char text[64];
  // The longest finite float has 39 digits before the point, so with sign, point, decimals and
  // terminator it needs 44 of the 64 bytes.
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return String::FromUtf8(text);
}

void DrawLines(Graphics& g, const List<String>& lines, int x, int y, int fontSize, int anchor) {
  g.PushFont(fontSize);
  // Pops the font on every way out, so an exception while drawing cannot leave it pushed.
  const ScopeGuard restore([&] { g.PopFont(); });
  for (const String& line : lines) {
    Canvas::GetInstance().DrawStringBG(g, line, x, y, fontSize, Graphics::WHITE, kShade, anchor);
    y += fontSize + kLineGap;
  }
}

}  // namespace

// The width is measured in the font already set on g, so the caller must push it first; fontSize
// only gives the box its height. The text colour stays set afterwards.
void Canvas::DrawStringBG(Graphics& g, const String& text, int x, int y, int fontSize, int textColor, int bgColor,
                          int anchor) {
  const int width = g.StringWidth(text);
  g.SetColor(bgColor);
  // With a right anchor x is the right edge: at x 1272 a text 200 wide gets its box from 1072. The
  // box goes down before the text, which it would otherwise shade.
  g.FillRect(anchor & Graphics::ANCHOR_RIGHT ? x - width : x, y + 1, width, fontSize);
  g.SetColor(textColor);
  g.DrawString(text, x, y, anchor);
}

void Canvas::DrawDebugInfo(Graphics& g, int dx, int dy) {
  if (!Config::DEBUG) return;
  Survive("Canvas::DrawDebugInfo", [&] {
    List<String> lines{
        Concat(u"Screen(", Window::Current().Width(), u",", Window::Current().Height(), u")"),
        Concat(u"Keyboard[", String(Input::Current().TypedText()), u"]"),
        Concat(u"hasJoystick_[", hasJoystick_, u"]"),
    };
    if (IsJoystickEnable()) {
      for (const auto& [label, index] : kAxes)
        lines.Add(Concat(label, u"[", TwoDecimals(GetJoystickAxis(index)), u"]"));
      for (const auto& [label, index] : kButtons) lines.Add(Concat(label, GetJoystickButton(index) ? "[o]" : "[x]"));
    }
    // Each -1 separately picks a default, the right margin or kTop.
    DrawLines(g, lines, dx == -1 ? GetWidth() - kMargin : dx, dy == -1 ? kTop : dy, kInfoFontSize,
              Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
  });
}

void Canvas::DrawDebugForm(Graphics& g) {
  if (!Config::DEBUG) return;
  Survive("Canvas::DrawDebugForm", [&] {
    List<String> lines;
    for (const Ref<FormBase>& form : FormManagerBase::GetInstance().Forms()) {
      lines.Add(Concat(form->ToString(), u"    SoftKey(", form->leftSoftLabel_, u",", form->rightSoftLabel_, u")"));
    }
    DrawLines(g, lines, kMargin, kTop, ToInt(IApplication::GetScaleRatio() * kFormFontSize / 100), Graphics::kTopLeft);
  });
}

}  // namespace velmo
