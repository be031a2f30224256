#pragma once

#include "ui/forms/SubFormEx.h"

namespace merrow {

// The base of the ready-made windows, which draw themselves without a layout and keep a key focus of their own.
class WidgetWindow : public SubFormEx {
 public:
  // A line of text in a box, shrunk to fit.
  static void DrawLine(Graphics& g, const String& text, const editor::Rect& box, int fontSize, int color, int anchor);
  // The same, ringed by a pixel of `edge`.
  static void DrawEdgedLine(Graphics& g, const String& text, const editor::Rect& box, int fontSize, int color, int edge,
                            int anchor);

  bool Init() override;
  bool Update() override;
  void PlaySe(Key::ID key) override;
  using SubFormEx::PlaySe;
  bool SetKeyFocus(Key::ID key) override { return false; }

 protected:
  WidgetWindow();

  // Draws the centred window, `offsetY` lower, with its title and leaves the origin at its corner. False while it is
  // opening.
  bool DrawFrame(Graphics& g, int width, int height, const String& title, int offsetY = 0);
};

}  // namespace merrow
