/*
 * Draws on-screen pad buttons and registers a touch region for each of them with the shared
 * GamePad. AddTouch is the way in: it resolves the position, has the button drawn when there is a
 * Graphics, and then registers the region. ComponentOf supplies the pictures and margins to both
 * halves. The ordinal of the ID ties them together: Register files the region under it, and
 * DrawButton asks GamePad by the same number whether the button is being touched. Soft key labels
 * are read from Canvas, so they must be set there before drawing.
 */
#include "ui/widgets/FormEditorGamePad.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/JSystem.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "ui/forms/FormManager.h"
#include "ui/surfaces/GamePad.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/Colors.h"
#include "ui/widgets/Pos.h"
#include "ui/widgets/SoftLabel.h"

namespace merrow {
namespace {

using ID = FormEditorGamePad::ID;

// A picture's offset and size, and the picture of the pad surface that is shown for it.
struct Texture {
  int x, y, w, h;
  int padPicture;
};

constexpr Texture TEX_BUTTON{0, 0, 73, 37, GamePad::TEX_BUTTON};
constexpr Texture TEX_BUTTON_L{-5, -7, 81, 47, GamePad::TEX_BUTTON_L};
constexpr Texture TEX_SBUTTON{0, 0, 38, 20, GamePad::TEX_SBUTTON};
constexpr Texture TEX_SBUTTON_L{-5, -2, 41, 22, GamePad::TEX_SBUTTON_L};
// The pad surface has no direction keys, so these light up as plain buttons.
constexpr Texture TEX_UP_L{0, 0, 109, 57, GamePad::TEX_SBUTTON_L};
constexpr Texture TEX_DOWN_L = TEX_UP_L;
constexpr Texture TEX_LEFT_L{0, 0, 56, 109, GamePad::TEX_SBUTTON_L};
constexpr Texture TEX_RIGHT_L = TEX_LEFT_L;
constexpr Texture TEX_SELECT_L{0, 0, 78, 78, GamePad::TEX_SBUTTON_L};

// The touch region is the pressed picture with the margins around it.
struct Component {
  GameView::Margins margins;
  Texture face, pressed;
};

// Drawing and registering both call this, so a changed picture moves the touch region too.
// Negative margins pull the region inside the picture: all four are negative for SELECT, whose
// region is therefore smaller than its 78 by 78 picture.
Component ComponentOf(ID id) {
  switch (id) {
    case ID::SOFT1:
    case ID::SOFT3:
    case ID::WEB:
      return {{10, -7, 10, 10}, TEX_BUTTON, TEX_BUTTON_L};
    case ID::SOFT2:
    case ID::SOFT4:
      return {{-6, 10, 10, 10}, TEX_BUTTON, TEX_BUTTON_L};
    case ID::SOFTM:
      return {{10, 10, 10, 10}, TEX_BUTTON, TEX_BUTTON_L};
    case ID::UP:
      return {{25, 29, 0, -9}, TEX_UP_L, TEX_UP_L};
    case ID::DOWN:
      return {{27, 27, -5, 20}, TEX_DOWN_L, TEX_DOWN_L};
    case ID::LEFT:
      return {{30, -8, 27, 27}, TEX_LEFT_L, TEX_LEFT_L};
    case ID::RIGHT:
      return {{-7, 30, 25, 26}, TEX_RIGHT_L, TEX_RIGHT_L};
    case ID::SELECT:
      return {{-16, -15, -16, -15}, TEX_SELECT_L, TEX_SELECT_L};
    default:
      return {{1, 1, 0, 0}, TEX_SBUTTON, TEX_SBUTTON_L};
  }
}

// Relies on the order of the enum: everything from SOFT1 to WEB counts, SOFTM included. An id
// inserted before WEB would get the soft key picture shift and font.
bool IsSoftKey(ID id) { return id <= ID::WEB; }
// UP, DOWN, LEFT and RIGHT must stay next to each other in the enum.
bool IsDirection(ID id) { return id >= ID::UP && id <= ID::RIGHT; }

// The pad surface's soft keys have a clear rim, so they are centred on the face instead of being squeezed into it.
Pos PictureShift(ID id) { return IsSoftKey(id) ? Pos{-4, -9} : Pos{}; }

void DrawPicture(Graphics& g, float x, float y, ID id, const Texture& texture) {
  // Soft keys ignore the texture's offset and size and use the fixed shift; the other buttons are
  // scaled into the texture's rectangle.
  if (IsSoftKey(id)) return GamePad::DrawImage(g, x + PictureShift(id).x, y + PictureShift(id).y, texture.padPicture);
  GamePad::DrawScaledImage(g, x + texture.x, y + texture.y, texture.w, texture.h, texture.padPicture);
}

String LabelOf(ID id) {
  static const Dictionary<ID, String> fixedLabels{
      {ID::DEBUG, u"debug"}, {ID::SKIP, u"skip"},       {ID::DIALOG, u"dialog"},   {ID::HITTEST, u"hittest"},
      {ID::SLOW, u"slow"},   {ID::LAYOUT, u"layout"},   {ID::CAPTCHA, u"captcha"}, {ID::HIDE, u"hide"},
      {ID::INFO, u"info"},   {ID::PROFILE, u"profile"},
  };
  const Canvas& canvas = Canvas::GetInstance();
  // The ordinals 0 to 3 double as soft label indices, so SOFT1 to SOFT4 must stay first in the
  // enum.
  if (id <= ID::SOFT4) return canvas.GetSoftLabel(Ordinal(id));
  switch (id) {
    case ID::WEB:
      return canvas.GetSoftLabelL();
    case ID::SOFTM:
      // The middle key shows the third label, or the fourth when the third is null. The recursion
      // ends at once, as both ids are answered by the soft label lookup above.
      return LabelOf(LabelOf(ID::SOFT3).IsNull() ? ID::SOFT4 : ID::SOFT3);
    case ID::OPTION:
      // Pages count from 0 but are shown from 1, so page 0 starts with "1 / ".
      return Concat(GamePad::GetInstance().GetOptionPage() + 1, u" / ", GamePad::kOptionPages);
    case ID::PAUSE:
      // The label names what a press will do, not the current state.
      return FormManager::GetInstance().IsPause() ? String(u"play") : String(u"pause");
    default:
      return fixedLabels.GetOrDefault(id);
  }
}

void DrawLogo(Graphics& g, float x, float y) {
  constexpr int kBlinkMillis = 400;
  const bool linearBefore = g.IsLinearFilter();
  g.LinearFilter(true);
  const ScopeGuard restore([&] { g.LinearFilter(linearBefore); });
  // The two pictures swap every 400 ms: at 1000 ms the quotient is 2 and the first shows, at 1300
  // ms it is 3 and the second shows.
  const bool second = JSystem::CurrentTimeMillis() / kBlinkMillis % 2 != 0;
  GamePad::DrawImage(g, x, y, second ? GamePad::TEX_VELMO2 : GamePad::TEX_VELMO1);
}

void DrawLabel(Graphics& g, float x, float y, ID id, const Texture& face) {
  constexpr int kWidth = 60, kLogoRoom = 12;
  constexpr int kSmallFont = 8, kEnglishFont = 12;
  const String label = LabelOf(id);
  // Leaves before a font is pushed or the logo is drawn, so a WEB key without a label shows just
  // its face.
  if (label.IsNull()) return;

  // For the 73 by 37 button face the centre lies 35.5 right of and 17.5 below the button's
  // position.
  float centerX = x + (face.x + face.w) * 0.5f - 1;
  const float centerY = y + (face.y + face.h) * 0.5f - 1;
  // The logo goes left of the centre, and the text moves 12 to the right to make room for it.
  if (id == ID::WEB || label == SoftLabel::Text(SOFT::BONUS)) {
    DrawLogo(g, centerX - 27, centerY - 10);
    centerX += kLogoRoom;
  }

  if (IsSoftKey(id) && !Language::English()) {
    g.PushFont();
  } else {
    g.PushFont(IsSoftKey(id) ? kEnglishFont : kSmallFont);
  }
  // Exactly one of the two branches has pushed a font, so a single pop balances either.
  const ScopeGuard popFont([&] { g.PopFont(); });
  g.SetColor(kWhite);
  // Outlined, as the keys are pale.
  g.DrawTextBold(Language::TranslateSoftLabel(label), centerX - kWidth / 2, centerY, kWidth, kBlack,
                 Graphics::kCentered);
}

void DrawButton(Graphics& g, float x, float y, ID id) {
  const Component component = ComponentOf(id);
  // Direction keys and SELECT stay invisible until touched, and have no label either.
  const bool showsOnlyPressed = IsDirection(id) || id == ID::SELECT;
  if (!showsOnlyPressed) DrawPicture(g, x, y, id, component.face);
  // Drawn over the face but before the label, which would otherwise be covered while the button is
  // held.
  if (GamePad::GetInstance().CheckFirstTouch(Ordinal(id))) DrawPicture(g, x, y, id, component.pressed);

  if (id == ID::PAD_ON || id == ID::PAD_OFF) {
    GamePad::DrawImage(g, x + 10, y + 4, id == ID::PAD_ON ? GamePad::TEX_PAD_ON : GamePad::TEX_PAD_OFF);
  } else if (!showsOnlyPressed) {
    DrawLabel(g, x, y, id, component.face);
  }
}

void Register(float x, float y, ID id, int value) {
  const auto [margins, face, pressed] = ComponentOf(id);
  const bool through = IsDirection(id) || id == ID::DIALOG;
  // For SOFTM at (100, 100) the region starts at (85, 83) and is 106 wide and 74 high: the pressed
  // picture's negative offset shifts the start and also adds to the size.
  const Ref<TouchComponent> region = GamePad::GetInstance().AddTouchComponent(
      Ordinal(id), ToInt(x - margins.left + pressed.x), ToInt(y - margins.top + pressed.y),
      pressed.w + margins.left + margins.right - pressed.x, pressed.h + margins.top + margins.bottom - pressed.y, value,
      TouchOption::Create(through ? TouchOption::FLAG_THROUGH : 0));
  // The pad surface flashes its picture there.
  if (region) region->SetPaint(ToInt(x) + PictureShift(id).x, ToInt(y) + PictureShift(id).y);
}

}  // namespace

// A disabled button is neither drawn nor registered. With a Graphics, x and y are relative to its
// origin; without one they are taken as they are.
void FormEditorGamePad::AddTouch(Graphics* g, float x, float y, ID id, int value, bool enable) {
  if (!enable) return;
  if (g) {
    // The region needs the position with the origin included, so the origin is added to x and y
    // and then set to 0 for drawing, or it would count twice. With an origin of 20, an x of 5
    // becomes 25 for both the picture and the region.
    x += g->GetOriginX();
    y += g->GetOriginY();
    g->PushOrigin(0, 0);
    const ScopeGuard popOrigin([&] { g->PopOrigin(); });
    DrawButton(*g, x, y, id);
  }
  Register(x, y, id, value);
}

void FormEditorGamePad::DrawThirdSoftKey(Graphics& g, const String& label) {
  constexpr int kRise = 39;
  const float padScale = GamePad::GetInstance().GetScaleRatio();
  const GameView& view = GameView::GetInstance();
  // Must come before AddTouch, because LabelOf reads the text back from the canvas.
  Canvas::GetInstance().SetSoftLabel(Canvas::SOFT_KEY_3, label);

  const float scaleBefore = g.GetScale();
  g.Scale(padScale);
  g.PushOrigin(0, 0);
  const ScopeGuard restore([&] {
    g.PopOrigin();
    g.Scale(scaleBefore);
  });
  // Both coordinates are converted to units of the pad's scale, which is in force by now. A view
  // 240 units wide puts the 73 wide button at 83. The rise of 39 leaves 2 units below the 37 high
  // face.
  const int x = (ToUnits(view.GetWidth(), padScale) - TEX_BUTTON.w) / 2;
  const int y = ToUnits(IApplication::GetHeight() - view.GetY(), padScale) - kRise;
  AddTouch(&g, x, y, ID::SOFT3, Canvas::KEY_SOFT3);
}

}  // namespace merrow
