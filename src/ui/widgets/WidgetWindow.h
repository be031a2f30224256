#pragma once

#include "ui/forms/SubFormEx.h"

namespace merrow {

// The base of the ready-made windows, which draw themselves without a layout and keep a key focus of their own.
class WidgetWindow : public SubFormEx {
 public:
  // A line of text in a box, shrunk to fit; the lines of a text with a break stand `lineSpace` apart.
  static void DrawLine(Graphics& g, const String& text, const editor::Rect& box, int fontSize, int color, int anchor,
                       int lineSpace = 0);
  // The same over a shadow of `shadow` a pixel to the left, to the right and below, which keeps a pale text readable on a
  // panel of a like shade and, rising no higher than the words, leaves the gap between its lines open.
  static void DrawShadowedLine(Graphics& g, const String& text, const editor::Rect& box, int fontSize, int color,
                               int shadow, int anchor, int lineSpace = 0);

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
