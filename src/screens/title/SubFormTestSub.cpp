/*
 * Feeds the pad test screen with live readings. ReadAxes rewrites the six texts at the start and
 * on each update, while OnDrawButtons asks the canvas about one button per grid cell and draws its
 * picture while it is held. The tables below tie cells and text rows to pad indices, so their
 * order is the order on the screen.
 */
#include "screens/title/SubFormTestSub.h"

#include <cstdio>

#include "framework/app/Canvas.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Velmolib.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

namespace {

constexpr int kNoKey = -1;

struct PadButton {
  // Serves both to read the press count and to pick the picture that is drawn.
  int index;
  int key;  // Without one, the press count tells whether it is held.
};

// As they lie in the grid.
constexpr PadButton kButtons[] = {
    {Canvas::JOYSTICK_INDEX_ZL, Canvas::KEY_ZL},       {Canvas::JOYSTICK_INDEX_L, Canvas::KEY_L},
    {Canvas::JOYSTICK_INDEX_R, Canvas::KEY_R},         {Canvas::JOYSTICK_INDEX_ZR, Canvas::KEY_ZR},
    {Canvas::JOYSTICK_INDEX_Minus, Canvas::KEY_MINUS}, {Canvas::JOYSTICK_INDEX_Y, Canvas::KEY_Y},
    {Canvas::JOYSTICK_INDEX_X, Canvas::KEY_X},         {Canvas::JOYSTICK_INDEX_Plus, Canvas::KEY_PLUS},
    {Canvas::JOYSTICK_INDEX_StickL, kNoKey},           {Canvas::JOYSTICK_INDEX_B, Canvas::KEY_B},
    {Canvas::JOYSTICK_INDEX_A, Canvas::KEY_SELECT},    {Canvas::JOYSTICK_INDEX_StickR, kNoKey},
    {Canvas::JOYSTICK_INDEX_Up, Canvas::KEY_UP},       {Canvas::JOYSTICK_INDEX_Right, Canvas::KEY_RIGHT},
    {Canvas::JOYSTICK_INDEX_Down, Canvas::KEY_DOWN},   {Canvas::JOYSTICK_INDEX_Left, Canvas::KEY_LEFT},
};

// The axes go by the pad indices that the canvas reads them under.
struct Stick {
  String name;
  int horizontal, vertical;
};

// Each entry fills one row of the text grid, the name on the left and the pair of values on the
// right; three entries make the six texts.
const Stick kSticks[] = {
    {u"StickL_H,V", Canvas::JOYSTICK_INDEX_StickLLeft, Canvas::JOYSTICK_INDEX_StickLUp},
    {u"StickR_H,V", Canvas::JOYSTICK_INDEX_StickRLeft, Canvas::JOYSTICK_INDEX_StickRUp},
    {u"Arrow_H,V", Canvas::JOYSTICK_INDEX_Right, Canvas::JOYSTICK_INDEX_Up},
};

// Values between -1 and 1 need at most 16 characters, as in (-1.000, -1.000), well inside the
// buffer; snprintf would cut anything longer.
String PairText(float horizontal, float vertical) {
  char text[32];
  // Adding zero takes the sign from a negative zero.
  std::snprintf(text, sizeof text, "(%.3f, %.3f)", horizontal + 0.0f, vertical + 0.0f);
  return Concat(text);
}

}  // namespace

// The axes are read before the base starts, so the text list is already filled by then.
bool SubFormTestSub::Init() {
  IsCloseBySoftKeyModoru = false;
  ReadAxes();
  return SubFormTest::Init();
}

bool SubFormTestSub::Update() {
  ReadAxes();
  SubFormTest::Update();
  return true;
}

// Clearing first keeps the list at six texts however often this runs.
void SubFormTestSub::ReadAxes() {
  texts_.Clear();
  for (const Stick& stick : kSticks) {
    texts_.Add(stick.name);
    texts_.Add(PairText(canvas_.GetJoystickAxis(stick.horizontal), canvas_.GetJoystickAxis(stick.vertical)));
  }
}

bool SubFormTestSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  // Back, and the second soft key while it is labelled MODORU, are reported as handled without
  // reaching the base class. Other keys go on to it.
  return key == Key::ID::BACK || (key == Key::ID::SOFT2 && softId2_ == SOFT::MODORU) || SubFormTest::OnTouch(key);
}

void SubFormTestSub::OnDrawButtons(const OnDrawData& at) {
  constexpr float kGlyphScale = 0.25f;
  // The cell number is the index into the table, so kButtons must have kButtonCount entries.
  const auto [index, key] = kButtons[at.id];
  if (!(key == kNoKey ? canvas_.GetJoystickPressCount(index) > 0 : canvas_.CheckKeyState(key))) return;

  at.g.PushMatrix(Matrix::ScaleTemporary(kGlyphScale, kGlyphScale));
  // Restores the matrix when the method ends, so the quarter scale does not reach what is drawn
  // next.
  const ScopeGuard popMatrix([&] { at.g.PopMatrix(); });
  Velmolib::DrawButtons(at.g, at.x + at.width / 2, at.y + at.height / 2, index, /*layer=*/0, /*autoKeyReverse=*/true);
}

}  // namespace merrow
