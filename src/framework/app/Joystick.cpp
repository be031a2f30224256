/*
 * Reads joystick buttons through the canvas and draws their glyphs as hints. The hints that show
 * only until they have been seen live in one list, loaded from PlayerPrefs on first use and
 * written back when a hint is added or hidden. ShowOnceButton registers and draws such a hint, and
 * UpdateOnceButtons hides it once its form is gone or has been on top after the drawing. A hidden
 * hint stays hidden in later runs until ResetOnceButtons.
 */
#include "framework/app/Joystick.h"

#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/base/JInteger.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Velmolib.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

using Buttons = Joystick::Buttons;

// The glyphs are drawn at about a third of their size.
constexpr int kGlyphPercent = 34;
constexpr float kTriggerHintGap = 12;

// `None` has no entry in the table, so callers must rule it out first.
int KeyOf(Buttons button) {
  static const Dictionary<Buttons, int> keyCode = {{Buttons::A, Canvas::KEY_A},   {Buttons::B, Canvas::KEY_B},
                                                   {Buttons::X, Canvas::KEY_X},   {Buttons::Y, Canvas::KEY_Y},
                                                   {Buttons::L, Canvas::KEY_L},   {Buttons::R, Canvas::KEY_R},
                                                   {Buttons::ZL, Canvas::KEY_ZL}, {Buttons::ZR, Canvas::KEY_ZR}};
  return keyCode[button];
}

struct OnceButton {
  Buttons button_;
  String key_;
  bool visible_ = true;
  // Nothing until the hint is shown in this run.
  std::optional<WeakRef<FormBase>> form_ = {};
  int lastDrawFrame_ = 0;
};

// A line is "button,key,visible". A damaged one only makes its hint show again.
List<OnceButton> LoadOnceButtons() {
  List<OnceButton> hints;
  for (const String& line : PlayerPrefs::GetString(Joystick::ONCEBUTTON_PREF_KEY).Trim().Split(u'\n')) {
    const Array<String> fields = line.Split(u',');
    if (fields.Length() < 3) continue;
    try {
      hints.Add({static_cast<Buttons>(JInteger::ParseInt(fields[0])), fields[1], fields[2] == u"1"});
    } catch (const Exception&) {
    }
  }
  return hints;
}

List<OnceButton>& OnceButtons() {
  static List<OnceButton> onceButtons_ = LoadOnceButtons();
  return onceButtons_;
}

void StoreOnceButtons() {
  List<String> lines;
  for (const OnceButton& hint : OnceButtons()) {
    // The key must contain neither a comma nor a line break, as loading splits at both.
    lines.Add(Concat(Ordinal(hint.button_), u',', hint.key_, u',', hint.visible_ ? 1 : 0));
  }
  PlayerPrefs::SetString(Joystick::ONCEBUTTON_PREF_KEY, String::Join(u"\n", lines));
  PlayerPrefs::Save();
}

// Its form is gone, or has had the screen to itself since the hint was drawn.
bool HasBeenSeen(const OnceButton& hint) {
  // `form_` must be set by now; UpdateOnceButtons checks that before it calls.
  const Ref<FormBase> form = hint.form_->Lock();
  if (!form || !form->IsAlive()) return true;
  const FormManagerBase& forms = FormManagerBase::GetInstance();
  return form->CheckMainWindow() && form == forms.GetTopForm() && !forms.IsWait() &&
         IApplication::TotalFrames() > hint.lastDrawFrame_;
}

}  // namespace

bool Joystick::CheckKeyPulse(Buttons button) {
  return button != Buttons::None && Canvas::GetInstance().CheckKeyPulse(KeyOf(button));
}

bool Joystick::CheckKeyState(Buttons button) {
  return button != Buttons::None && Canvas::GetInstance().CheckKeyState(KeyOf(button));
}

bool Joystick::CheckKeyRepeat(Buttons button) {
  return button != Buttons::None && Canvas::GetInstance().CheckKeyRepeat(KeyOf(button));
}

bool Joystick::IsShown() {
  if (Config::ENGINE_EDITOR) return Config::IsConsole() || Language::IsJoystickEmulation();
  if (Config::JOYSTICK_ENABLE) return Config::IsConsole();
  // Before there is a canvas the device counts as unknown, which on a console still shows the
  // glyphs.
  const Canvas* canvas = Canvas::TryGetInstance();
  const auto device = canvas ? canvas->GetCurrentInputDevice() : Canvas::InputDevices::Unknown;
  return device == Canvas::InputDevices::Joystick || (Config::IsConsole() && device == Canvas::InputDevices::Unknown);
}

void Joystick::ShowButton(Graphics& g, Buttons button, float x, float y, int scaleRatio) {
  if (button == Buttons::None || !IsShown()) return;
  // Worked out in whole percents first: a scaleRatio of 50 gives 17 percent, and 110 gives 37, the
  // fraction being cut.
  const float scale = static_cast<float>(kGlyphPercent * scaleRatio / 100) / 100;
  if (scale != 1) g.PushMatrix(Matrix::Scale(scale, scale));
  const ScopeGuard restore([&] {
    if (scale != 1) g.PopMatrix();
  });
  Velmolib::DrawButtons(g, ToInt(x), ToInt(y), Ordinal(button), 0, true);
}

void Joystick::ShowFadeButton(Graphics& g, Buttons button, float x, float y, int registerID, int scaleRatio) {
  if (button == Buttons::None || !IsShown()) return;
  Canvas& canvas = Canvas::GetInstance();
  // Puts the setting back on every way out, since the canvas is shared with other drawing code.
  const ScopeGuard restore([&, before = canvas.IsSteamOffsetEnable()] { canvas.SetSteamOffsetEnable(before); });
  canvas.SetSteamOffsetEnable(false);
  // Nothing is drawn here; the canvas is given a position with scale and origin worked in: scale
  // 200, origin 10 and x 40 give 100.
  canvas.SetJoystickButtonDraw(Ordinal(button), ToInt(g.GetScale() * (g.GetOriginFX() + x) / 100),
                               ToInt(g.GetScale() * (g.GetOriginFY() + y) / 100), registerID, scaleRatio);
}

void Joystick::ShowOnceButton(Graphics& g, Buttons button, float x, float y, const String& key, int scaleRatio) {
  if (button == Buttons::None || !IsShown()) return;
  const Ref<FormBase> form = FormManagerBase::GetInstance().GetCurrentForm();
  // The form's type name keeps equal keys on different forms apart.
  const String fullKey = Concat(form ? form->GetTypeName() : u"", u'_', key);
  List<OnceButton>& hints = OnceButtons();
  int index = hints.FindIndex([&](const OnceButton& hint) { return hint.key_ == fullKey && hint.button_ == button; });
  if (index < 0) {
    index = hints.Count();
    hints.Add({button, fullKey});
    StoreOnceButtons();
  }

  OnceButton& hint = hints[index];
  // Bound once per run, to the first form that shows the hint. A later form of the same type does
  // not replace it, so the hint counts as seen when the first one is gone.
  if (!hint.form_ && form) hint.form_ = WeakRef(form);
  if (!hint.visible_) return;
  ShowButton(g, button, x, y, scaleRatio);
  hint.lastDrawFrame_ = IApplication::TotalFrames();
}

void Joystick::ShowOnceButtonZLZR(Graphics& g, float x, float y, float width, const String& key, int scaleRatio) {
  // Both share the key but count as two hints, since the button is compared too. With x 100 and
  // width 50 they are drawn at 88 and 162.
  ShowOnceButton(g, Buttons::ZL, x - kTriggerHintGap, y, key, scaleRatio);
  ShowOnceButton(g, Buttons::ZR, x + width + kTriggerHintGap, y, key, scaleRatio);
}

void Joystick::UpdateOnceButtons() {
  for (OnceButton& hint : OnceButtons()) {
    // A hint not shown in this run has no form and is left as it is, so one stored as visible
    // still waits for its turn.
    if (!hint.visible_ || !hint.form_ || !HasBeenSeen(hint)) continue;
    hint.visible_ = false;
    StoreOnceButtons();
  }
}

void Joystick::ResetOnceButtons() {
  PlayerPrefs::DeleteKey(ONCEBUTTON_PREF_KEY);
  PlayerPrefs::Save();
  // The list in memory has to go too, or the next store would write the old hints back.
  OnceButtons().Clear();
}

}  // namespace velmo
