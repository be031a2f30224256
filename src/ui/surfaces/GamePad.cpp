#include "ui/surfaces/GamePad.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/base/Profiler.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/services/WindowPanels.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"
#include "framework/text/TextLayout.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/MyFormBase.h"
#include "ui/surfaces/GameView.h"
#include "ui/surfaces/SurfaceManager.h"
#include "ui/surfaces/TouchEffect.h"

namespace merrow {
namespace {

constexpr int kDarkText = Graphics::GetColorOfRGB(30, 30, 30);
constexpr int kPadFontSize = 14;
constexpr int kButtonFontSize = 10;
constexpr int kSmallButtonFontSize = 8;
// A button's label is centred in a box of this width.
constexpr int kLabelWidth = 60;
// The site key shows the mascot left of its label, which moves right to make room; the mascot blinks between two
// pictures.
constexpr int kWebMascotX = -22;
constexpr int kWebMascotY = -10;
constexpr int kWebLabelShift = 12;
// Its label is centred in the room right of the mascot, a pixel clear of it, so that a label widened to full width to
// fill the whole box does not run into the mascot.
constexpr int kWebMascotWidth = 21;
constexpr int kWebLabelClear = 1;
constexpr int kWebLabelWidth = 2 * (kWebLabelShift - (kWebMascotX + kWebMascotWidth) - kWebLabelClear);
constexpr int64_t kWebMascotBlinkMillis = 800;
// Where the pad switch's own picture lies on its button.
constexpr int kPadSwitchIconX = 10;
constexpr int kPadSwitchIconY = 4;
// How far the right soft key's touch region is moved down when the park's telephone stands above it.
constexpr int kBelowPhoneDrop = 15;

// The blank right key of a screen whose Next is still to come shows a row of dots, lit in turn from the left. A blank
// key shows no plate over the screen's own backdrop, which is most often dark: the dots are light, each in a dark rim
// that keeps it whole on a light one.
constexpr int kWaitingDots = 3, kWaitingDotSize = 6, kWaitingDotGap = 6, kWaitingDotFrames = 8, kWaitingDotRim = 1;
constexpr int kWaitingDotLit = Graphics::GetColorOfRGB(255, 250, 230);
constexpr int kWaitingDotDim = Graphics::GetColorOfRGB(255, 250, 230, 110);
constexpr int kWaitingDotEdge = Graphics::GetColorOfRGB(30, 30, 30, 160);
// Long presses: on the site key for the support screen, on the pad switch for the developer buttons.
constexpr int64_t kSupportHoldMillis = 5000;
constexpr int64_t kDeveloperButtonsHoldMillis = 1000;

constexpr TextureTable::File FILENAMES[] = {{u"keypad_mini.png", 291}, {u"keypad01.png", 480}, {u"keypad02.png", 320}};
constexpr TextureTable::Texture TEXTURES[] = {
    {1, 0, 0, 0, 0, 320, 65},    // TEX_BG_HIDE1
    {1, 0, 0, 0, 67, 320, 50},   // TEX_BG_HIDE2_TOP
    {1, 0, 0, 0, 118, 320, 90},  // TEX_BG_HIDE2_BOTTOM
    {0, 0, 0, 80, 0, 80, 56},    // TEX_BUTTON
    {0, 0, 0, 160, 0, 80, 56},   // TEX_BUTTON_L
    {0, 0, 0, 0, 0, 80, 56},     // TEX_BUTTON_H
    {0, 0, 0, 240, 26, 51, 15},  // TEX_SBUTTON
    {0, 0, 0, 240, 26, 51, 15},  // TEX_SBUTTON_L
    {0, 0, 0, 240, 41, 51, 15},  // TEX_SBUTTON_H
    {0, 0, 0, 243, 1, 21, 19},   // TEX_VELMO1
    {0, 0, 0, 268, 1, 20, 19},   // TEX_VELMO2
    {0, 0, 0, 432, 0, 52, 12},   // TEX_COPYLIGHT
    {0, 0, 0, 432, 53, 52, 12},  // TEX_COPYLIGHT_EN
    {0, 0, 0, 432, 65, 22, 12},  // TEX_PAD_ON
    {0, 0, 0, 453, 65, 22, 12},  // TEX_PAD_OFF
    {0, 0, 0, 0, 0, 80, 56},     // TEX_SOFT1_FRAME
    {0, 0, 0, 0, 0, 80, 56},     // TEX_SOFT2_FRAME
};

// A button's pictures, and how far its touch region reaches beyond the pressed one.
struct Component {
  GameView::Margins margins;
  int picture, pressed, disabled;
};

Component ComponentOf(int id) {
  const auto softKey = [](int left, int right) {
    return Component{{left, right, 10, 10}, GamePad::TEX_BUTTON, GamePad::TEX_BUTTON_L, GamePad::TEX_BUTTON_H};
  };
  switch (id) {
    case GamePad::ID_SOFT1:
    case GamePad::ID_SOFT3:
    case GamePad::ID_WEB:
      return softKey(10, -7);
    case GamePad::ID_SOFT2:
    case GamePad::ID_SOFT4:
      return softKey(-6, 10);
    case GamePad::ID_SOFTM:
      return softKey(10, 10);
    default:
      return {{1, 1, 0, 0}, GamePad::TEX_SBUTTON, GamePad::TEX_SBUTTON_L, GamePad::TEX_SBUTTON_H};
  }
}

struct DeveloperButton {
  String label;
  int key = 0;
};

const Dictionary<int, DeveloperButton>& DeveloperButtons() {
  static const Dictionary<int, DeveloperButton> buttons{
      {GamePad::ID_DEBUG, {u"debug|200,0,0", Canvas::KEY_0}},
      {GamePad::ID_SKIP, {u"skip|255,255,255", Canvas::KEY_4}},
      {GamePad::ID_DIALOG, {u"dialog|0,255,0,64"}},
      {GamePad::ID_HITTEST, {u"hittest"}},
      {GamePad::ID_SLOW, {u"slow|255,255,255", Canvas::KEY_ASTERISK}},
      {GamePad::ID_LAYOUT, {u"layout"}},
      {GamePad::ID_CAPTCHA, {u"captcha"}},
      {GamePad::ID_HIDE, {u"hide"}},
      {GamePad::ID_TEXTRECT, {u"text"}},
      {GamePad::ID_SAVE, {u"save"}},
      {GamePad::ID_HIGH_SKIP, {u"high skip|255,255,255", Canvas::KEY_9}},
      {GamePad::ID_PROFILER, {u"profiler|255,255,255"}},
  };
  return buttons;
}

const String& SoftLabel(int softKey) { return Canvas::GetInstance().GetSoftLabel(softKey); }
bool HasSoftLabel(int softKey) { return !SoftLabel(softKey).IsNull(); }
int MiddleSoftKey() { return HasSoftLabel(Canvas::SOFT_KEY_3) ? Canvas::SOFT_KEY_3 : Canvas::SOFT_KEY_4; }

bool LeftKeyIsWeb() {
  const String& label = SoftLabel(Canvas::SOFT_KEY_1);
  if (label.IsNullOrEmpty()) return false;
  const String name = label.ToLowerAscii();
  return name == u"ｻｲﾄ" || name == u"site" || name == u"web";
}

// Follows a long press. True, once, when it has lasted longer than `millis`.
bool IsHeldFor(const TouchEvent& e, int64_t& begin, int64_t millis) {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (e.type == TouchEvent::TYPE_DOWN) begin = now;
  const bool due = e.type == TouchEvent::TYPE_ON && begin != 0 && now - begin > millis;
  if (due || e.type == TouchEvent::TYPE_LOST || e.type == TouchEvent::TYPE_CANCEL) begin = 0;
  return due;
}

}  // namespace

GamePad& GamePad::GetInstance() {
  if (!instance_) instance_ = New<GamePad>();
  return *instance_;
}

void GamePad::DestroyInstance() {
  instance_ = nullptr;
  Textures().Unload();
}

TextureTable& GamePad::Textures() {
  static TextureTable table(FILENAMES, TEXTURES, 1);
  return table;
}

GamePad::GamePad() : font_(New<Font>()) {
  font_->SetSize(kPadFontSize);
  SetScaleRatio(IApplication::GetScaleRatio(true) * 240 / kDesignWidth);
}

GamePad::~GamePad() = default;

void GamePad::SetLayoutMode(int mode) {
  layoutMode_ = mode;
  SurfaceManager::GetInstance().SetLayoutMode(mode == 1);
  if (mode == 0) IApplication::GetInstance().SetScaleRatio(kNaN);
}

GamePad::Division GamePad::GetDivisionArea(float left, float right, float gap, int index, int max) {
  if (max != 1) {
    const float cell = (right - left - (max - 1) * gap) / max;
    const float offset = (cell + gap) * std::min(index, max - 1);
    right = ToInt(cell + offset + 0.1f) + left;
    left += ToInt(offset + 0.1f);
  }
  return {left, right, (left + right) / 2};
}

// --- One button

String GamePad::LabelOf(int id) const {
  if (id <= ID_SOFT4) return SoftLabel(id);
  if (id == ID_SOFTM) return SoftLabel(MiddleSoftKey());
  if (id == ID_WEB) return SoftLabel(Canvas::SOFT_KEY_1);
  if (id == ID_OPTION) return Concat(optionPage_ + 1, u" / ", kOptionPages, u"|255,255,255|200,0,0,128");
  if (id == ID_PAUSE) return FormManager::GetInstance().IsPause() ? String(u"play") : String(u"pause");
  return DeveloperButtons().GetOrDefault(id).label;
}

// "text|r,g,b|r,g,b,a": the text, its colour and a fill behind it.
const GamePad::Label& GamePad::Parse(const String& label) {
  if (const Label* known = dicLabels_.Find(label)) return *known;
  const Array<String> parts = label.Split(u'|');
  const auto color = [&](int part) {
    if (part >= parts.Length()) return 0;
    const Array<int> c = StringUtil::SplitIntegers(parts[part], u",");
    return Graphics::GetColorOfRGB(c[0], c[1], c[2], c.Length() > 3 ? c[3] : 255);
  };
  return dicLabels_.Add(label, {parts[0].Split(u',')[0], color(1), color(2)});
}

void GamePad::AddTouch(Graphics& g, float x, float y, int id, int value, bool enable, bool takesPress) {
  x += g.GetOriginX();
  y += g.GetOriginY();
  g.PushOrigin(0, 0);
  const ScopeGuard restore([&] { g.PopOrigin(); });
  if (!enable) return DrawDisabledButton(g, x, y, id);
  DrawButton(g, x, y, id);
  if (takesPress) Register(x, y, id, value);
}

void GamePad::DrawButton(Graphics& g, float x, float y, int id) {
  const Component component = ComponentOf(id);
  const bool pressed = CheckFirstTouch(id);
  DrawImage(g, x, y, component.picture);
  if (pressed) DrawImage(g, x, y, component.pressed);
  if (id == ID_PAD_ON || id == ID_PAD_OFF) {
    DrawImage(g, x + kPadSwitchIconX, y + kPadSwitchIconY, id == ID_PAD_ON ? TEX_PAD_ON : TEX_PAD_OFF);
  }

  const String source = LabelOf(id);
  if (source.IsNullOrEmpty()) return;
  const Label& label = Parse(source);
  const TextureTable::Texture& face = Textures()[component.picture];
  // Whole halves, so that an odd-sized button's label keeps to the pixel grid.
  float centerX = x + (face.x + face.w) / 2 - 1;
  const float centerY = y + (face.y + face.h) / 2 - 1;
  if (label.fill != 0 && !pressed) g.FillRect(x + face.x + 1, y + face.y + 1, face.w - 3, face.h - 3, label.fill);
  if (id == ID_WEB) {
    const bool firstPicture = JSystem::CurrentTimeMillis() % kWebMascotBlinkMillis < kWebMascotBlinkMillis / 2;
    DrawImage(g, centerX + kWebMascotX, centerY + kWebMascotY, firstPicture ? TEX_VELMO1 : TEX_VELMO2);
    centerX += kWebLabelShift;
  }
  g.PushFont(component.picture == TEX_SBUTTON ? kSmallButtonFontSize : kButtonFontSize);
  const ScopeGuard restore([&] { g.PopFont(); });
  g.SetColor(label.color != 0 ? label.color : kDarkText);
  const int width = id == ID_WEB ? kWebLabelWidth : kLabelWidth;
  g.DrawText(Language::TranslateSoftLabel(label.text), centerX - width / 2, centerY, width, Graphics::kCentered);
}

void GamePad::DrawDisabledButton(Graphics& g, float x, float y, int id) const {
  if ((id == ID_SOFT3 || id == ID_SOFT4) && !HasSoftLabel(id)) return;
  if (id == ID_SOFTM && (!HasSoftLabel(MiddleSoftKey()) || mode_ == MODE_FULL)) return;
  const int plate = ComponentOf(id).disabled;
  DrawImage(g, x, y, plate);
  const Ref<MyFormBase> top = As<MyFormBase>(FormManager::GetInstance().GetTopForm());
  if (id == ID_SOFT2 && top && top->IsWayOnComing()) DrawWaitingDots(g, x, y, Textures()[plate]);
}

void GamePad::DrawWaitingDots(Graphics& g, float x, float y, const TextureTable::Texture& face) {
  constexpr int kRowWidth = kWaitingDots * kWaitingDotSize + (kWaitingDots - 1) * kWaitingDotGap;
  const int lit = FormManager::GetInstance().LoopCounter() / kWaitingDotFrames % kWaitingDots;
  // Whole pixels of the key's picture, so that the dots keep to its grid.
  const float left = x + face.x + (face.w - kRowWidth) / 2, top = y + face.y + (face.h - kWaitingDotSize) / 2 - 1;
  for (int dot = 0; dot < kWaitingDots; ++dot) {
    const float x = left + dot * (kWaitingDotSize + kWaitingDotGap);
    g.DrawRect(x - kWaitingDotRim, top - kWaitingDotRim, kWaitingDotSize + kWaitingDotRim,
               kWaitingDotSize + kWaitingDotRim, kWaitingDotEdge);
    g.FillRect(x, top, kWaitingDotSize, kWaitingDotSize, dot == lit ? kWaitingDotLit : kWaitingDotDim);
  }
}

void GamePad::Register(float x, float y, int id, int value) {
  const auto [margins, picture, pressed, disabled] = ComponentOf(id);
  const TextureTable::Texture& face = Textures()[pressed];
  const bool through = id == ID_DIALOG || (mode_ == MODE_FULL && (id == ID_SKIP || id == ID_HIGH_SKIP));
  // In landscape the park's telephone stands just above the right key.
  const bool belowPhone = id == ID_SOFT2 && GetWidth() > GetHeight() && ParkHost::Current().IsParkOnTop();
  const Ref<TouchComponent> region = AddTouchComponent(
      id, ToInt(x - margins.left + face.x), ToInt(y - margins.top + face.y) + (belowPhone ? kBelowPhoneDrop : 0),
      margins.left + face.w + margins.right - face.x, margins.top + face.h + margins.bottom - face.y, value,
      TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY | (through ? TouchOption::FLAG_THROUGH : 0)));
  if (region) region->SetPaint(ToInt(x), ToInt(y));
}

void GamePad::AddSoftKey(Graphics& g, float x, float y, int id, int softKey) {
  if (id == ID_SOFT1 && LeftKeyIsWeb()) id = ID_WEB;
  // The soft keys are the top screen's, and wait while it takes no press.
  AddTouch(g, x, y, id, Bit(Canvas::KEYID_SOFT1 + softKey), !SoftLabel(softKey).IsNullOrEmpty(),
           !FormManager::GetInstance().IsTopTouchSuspended());
}

void GamePad::AddDeveloperButton(Graphics& g, float x, float y, int id) {
  // A test build for outsiders keeps only the keys that save them time.
  if (Config::PTW && id != ID_SKIP && id != ID_HIGH_SKIP && !(id == ID_DEBUG && mode_ == MODE_OVERLAP)) return;
  AddTouch(g, x, y, id, DeveloperButtons().GetOrDefault(id).key);
}

// --- The whole pad

void GamePad::Draw(Graphics& g) {
  g.BeginGLRender(true);
  Font::PushLocalizeSetting(false);
  g.SetRenderRect(GetX(), GetY(), GetWidth(), GetHeight());
  g.Scale(100);
  g.PushFont(font_);
  const ScopeGuard restore([&] {
    g.EndGLRender();
    g.PopFont();
    g.SetOrigin(0, 0);
    g.Scale(100);
    g.ClearRenderRect();
    Font::PopLocalizeSetting();
  });

  const int bandPixels = DrawBackgrounds(g);
  // On a portrait window the device's toasts stand above the keys' row, where the title also shows its version. A
  // landscape one has no room above the row, where the title's Start button stands: there a toast finds its own place,
  // clear of the game's buttons.
  const int keysRow = mode_ == MODE_OVERLAP ? ToInt(kOverlapKeysRise * scaleRatio_ / 100) : std::max(bandPixels, 0);
  WindowPanels::GetInstance().KeepToastsAbove(GetHeight() > GetWidth() ? keysRow : 0);
  g.Scale(scaleRatio_);
  const auto toDesign = [&](int pixels) { return ToInt(pixels * 100 / scaleRatio_); };
  if (mode_ == MODE_OVERLAP) DrawOverlapping(g, toDesign(GetWidth()), toDesign(GetHeight()));
  if (mode_ == MODE_PLAIN) DrawBand(g, toDesign(GetWidth()), toDesign(GetHeight()), toDesign(bandPixels));
}

// Covers what the view leaves free, and returns how many pixels that is below it.
int GamePad::DrawBackgrounds(Graphics& g) {
  constexpr int kTopHeight = 50;
  const GameView& view = GameView::GetInstance();
  if (const int above = view.GetY() - GetY(); above > 0) {
    DrawScaledImage(g, 0, std::min(0, above - kTopHeight), GetWidth(), std::max(above, kTopHeight), TEX_BG_HIDE2_TOP);
  }
  const int below = GetY() + GetHeight() - (view.GetY() + view.GetHeight());
  if (mode_ == MODE_PLAIN && below > 0) {
    DrawScaledImage(g, 0, GetHeight() - below - 1, GetWidth(), std::max(below, SIZE_PLAIN) + 1, TEX_BG_HIDE2_BOTTOM);
  }
  return below;
}

bool GamePad::ShowsDeveloperButtons() const {
  return Config::DEBUG && !hideDebugButton_ && !FormManager::GetInstance().IsCapturing();
}

void GamePad::DrawOverlapping(Graphics& g, int width, int height) {
  constexpr int kKeyFrameWidth = 80;
  constexpr int kLeft = kOverlapKeyReach - kKeyFrameWidth;
  // The developer buttons stand in a column down the left edge, a button's height apart.
  constexpr int kDeveloperColumnTop = 102, kDeveloperButtonPitch = 32;
  const int right = width - kOverlapKeyReach, y = height - kOverlapKeysRise, toolsX = width - 210;
  // A blank key keeps its frame and shows its disabled plate.
  DrawImage(g, kLeft, y, TEX_SOFT1_FRAME);
  DrawImage(g, right, y, TEX_SOFT2_FRAME);
  AddSoftKey(g, kLeft, y, ID_SOFT1, Canvas::SOFT_KEY_1);
  AddSoftKey(g, right, y, ID_SOFT2, Canvas::SOFT_KEY_2);

  const Ref<FormBase> top = FormManager::GetInstance().GetTopForm();
  if (hide_ && Config::DEBUG) {
    AddTouchComponent(ID_HIDE, toolsX, 0, GetWidth() - width - 74, 50);
  } else if (ShowsDeveloperButtons() && !(top && top->GetId() == AppData::FORMID_DEBUG)) {
    for (int row = 0; const int id : {ID_DEBUG, ID_HITTEST, ID_SLOW, ID_SKIP, ID_HIGH_SKIP}) {
      AddDeveloperButton(g, kLeft, kDeveloperColumnTop + kDeveloperButtonPitch * row++, id);
    }
    AddDeveloperButton(g, toolsX, 2, ID_CAPTCHA);
    AddDeveloperButton(g, toolsX, 34, ID_HIDE);
  }
}

void GamePad::DrawBand(Graphics& g, int width, int height, int bandHeight) {
  constexpr int kHalfKey = 40;
  g.SetOrigin(0, height - bandHeight);
  const int y = Config::DEBUG ? 4 : 7;
  AddSoftKey(g, 5, y, ID_SOFT1, Canvas::SOFT_KEY_1);
  AddSoftKey(g, 243, y, ID_SOFT2, Canvas::SOFT_KEY_2);
  if (LeftKeyIsWeb()) DrawImage(g, 15, 48, Language::Japanese() ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN);
  if (HasSoftLabel(Canvas::SOFT_KEY_3) && HasSoftLabel(Canvas::SOFT_KEY_4)) {
    AddSoftKey(g, GetDivisionArea(5, width - 5, 0, 1, 4).center - kHalfKey, y, ID_SOFT3, Canvas::SOFT_KEY_3);
    AddSoftKey(g, GetDivisionArea(5, width - 5, 0, 2, 4).center - kHalfKey, y, ID_SOFT4, Canvas::SOFT_KEY_4);
  } else {
    AddSoftKey(g, width / 2 - kHalfKey, y, ID_SOFTM, MiddleSoftKey());
  }

  if (hide_ && !Config::PTW) {
    AddTouchComponent(ID_HIDE, 0, height - 30, GetWidth(), 35);
  } else if (ShowsDeveloperButtons()) {
    DrawDeveloperRow(g, width, bandHeight - 21);
  }
}

void GamePad::DrawDeveloperRow(Graphics& g, int width, int y) {
  constexpr int kEmpty = -1, kSlots = 8, kCells = 7;
  constexpr int kPages[kOptionPages][kSlots] = {
      {ID_OPTION, ID_HITTEST, ID_LAYOUT, ID_DEBUG, ID_SKIP, ID_SLOW, ID_HIDE, ID_HIGH_SKIP},
      {ID_OPTION, ID_CAPTCHA, ID_PAUSE, kEmpty, ID_SKIP, ID_TEXTRECT, ID_PAD_ON, ID_HIGH_SKIP},
  };
  const bool knownPage = optionPage_ >= 0 && optionPage_ < kOptionPages;
  for (int slot = 0; slot < (knownPage ? kSlots : 1); ++slot) {
    const int id = kPages[knownPage ? optionPage_ : 0][slot];
    const Division cell = GetDivisionArea(3, width - 3, 0, slot, kCells);
    if (id != kEmpty)
      AddDeveloperButton(g, slot == 0 ? cell.left : slot == 3 ? cell.right - 51 : cell.center - 25, y, id);
  }
}

// --- Touches

void GamePad::OnTouchEvent(TouchEvent& e) {
  const TouchComponent& c = *e.component;
  switch (c.id) {
    case ID_WEB:
      OnTouchWeb(e);
      break;
    case ID_SKIP:
    case ID_DIALOG:
    case ID_SLOW:
    case ID_HIGH_SKIP:
      OnTouchHeldKey(e);
      break;
    case ID_PAUSE:
      if (e.type != TouchEvent::TYPE_DOWN) break;
      FormManager::GetInstance().SetPause(!FormManager::GetInstance().IsPause());
      TouchEffectManager::GetInstance().Clear();
      break;
    case ID_PROFILER:
      if (e.type == TouchEvent::TYPE_DOWN) Profiler::ChangePattern();
      break;
    case ID_PAD_ON:
    case ID_PAD_OFF:
      return OnTouchPadMode(e);
  }
  if (e.type != TouchEvent::TYPE_CLICK) return;
  OnClick(c);
  AddEffect(c);
}

void GamePad::OnTouchWeb(const TouchEvent& e) {
  if (IsHeldFor(e, webTouchBegin_, kSupportHoldMillis) && CheckFirstTouch(ID_WEB))
    ParkHost::Current().ShowSupportFromTitle();
}

void GamePad::OnTouchHeldKey(const TouchEvent& e) {
  Canvas& canvas = Canvas::GetInstance();
  const TouchComponent& c = *e.component;
  const bool dropped = e.type == TouchEvent::TYPE_ON && !canvas.CheckKeyState(c.value) && CheckFirstTouch(c.id);
  if (e.type == TouchEvent::TYPE_DOWN || dropped) canvas.KeyDown(c.value);
  if (e.type == TouchEvent::TYPE_LOST || e.type == TouchEvent::TYPE_CANCEL) canvas.KeyUp(c.value);
}

void GamePad::OnTouchPadMode(const TouchEvent& e) {
  if (Config::DEBUG && !Config::PTW && IsHeldFor(e, padTouchBegin_, kDeveloperButtonsHoldMillis)) {
    hideDebugButton_ = !hideDebugButton_;
    ClearTouchComponent();
  }
  if (e.type != TouchEvent::TYPE_CLICK) return;
  mode_ = e.component->id == ID_PAD_ON ? MODE_FULL : MODE_PLAIN;
  S::Int(SYSSAVEI_PADMODE) = mode_;
  try {
    AppData::GetInstance().SaveSystem();
  } catch (const Exception& error) {
    Log::Info(error);
  }
}

void GamePad::OnClick(const TouchComponent& c) {
  if (c.id <= ID_DEBUG) return Canvas::GetInstance().KeyClick(c.value);
  switch (c.id) {
    case ID_HITTEST:
      visibleTouchRange_ = !visibleTouchRange_;
      return;
    case ID_OPTION:
      return SetOptionPage((optionPage_ + 1) % kOptionPages);
    case ID_LAYOUT:
      return SetLayoutMode(1 - layoutMode_);
    case ID_CAPTCHA:
      return FormManager::GetInstance().Capture(Ref<SurfaceBase>(&GameView::GetInstance()), nullptr, nullptr, false,
                                                true);
    case ID_HIDE:
      hide_ = !hide_;
      return;
    case ID_TEXTRECT:
      return TextLayout::SetRenderRectVisible(!TextLayout::GetRenderRectVisible());
    case ID_SAVE:
      AppData::GetInstance().SaveGame(true, true);
      return VelmoPlugin::ShowToast(Language::LT(u"セーブ開始"), 0);
  }
}

void GamePad::AddEffect(const TouchComponent& c) {
  if (c.paintX == TouchComponent::kNotPainted) return;
  const int imgId = ComponentOf(c.id).pressed;
  const RectF bounds = Textures().Bounds(imgId);
  TouchEffectManager::GetInstance().AddEffect(
      *this, TouchEffect::ID_BUTTON, bounds.X + c.paintX, bounds.Y + c.paintY, &c,
      TouchEffect::Picture{Textures().Picture(imgId), bounds.Width, bounds.Height, Textures().Source(imgId)});
}

}  // namespace merrow
