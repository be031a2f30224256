#pragma once

#include "framework/app/Canvas.h"
#include "framework/graphics/Graphics.h"
#include "ui/forms/MyFormBase.h"

namespace merrow::online_layout {

// The keys the online screens answer, by their short names.
constexpr auto KEY_UP = Canvas::KEY_UP, KEY_DOWN = Canvas::KEY_DOWN, KEY_LEFT = Canvas::KEY_LEFT,
               KEY_RIGHT = Canvas::KEY_RIGHT, KEY_SELECT = Canvas::KEY_SELECT;

// The online screens draw in a square of this many pixels.
constexpr int kLayoutSize = 240;

// Puts the origin where that square stands in the middle of the form's view.
inline void CentreLayout(Graphics& g, const MyFormBase& form) {
  g.SetOrigin((form.GetGameWidth() - kLayoutSize) / 2, (form.GetGameHeight() - kLayoutSize) / 2);
}

}  // namespace merrow::online_layout
