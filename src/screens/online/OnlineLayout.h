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

// Where that square stands in the middle of the form's view.
inline int LayoutLeft(const MyFormBase& form) { return (form.GetGameWidth() - kLayoutSize) / 2; }
inline int LayoutTop(const MyFormBase& form) { return (form.GetGameHeight() - kLayoutSize) / 2; }

// Puts the origin there.
inline void CentreLayout(Graphics& g, const MyFormBase& form) { g.SetOrigin(LayoutLeft(form), LayoutTop(form)); }

}  // namespace merrow::online_layout
