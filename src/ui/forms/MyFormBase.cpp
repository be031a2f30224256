/*
 * Gives screens their common base: access to the shared game objects, the settings behind touch
 * values, pushing and popping with a result, and page and window layout. A touched setting goes
 * from SetTouchValue through StoredSetting into the save data, then ApplySetting carries out its
 * side effects and all forms are redrawn. A form that closes hands result_ to the callback it was
 * pushed with.
 */
#include "ui/forms/MyFormBase.h"

#include <span>

#include "R/Com.h"
#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/SoundPlayer.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/util/Sounds.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GamePad.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

constexpr int kScreenCenter = MyFormBase::kPageSide / 2;

// Where the setting behind a touch value is stored; null for a type that is no setting.
int* StoredSetting(int type) {
  static const Dictionary<int, SaveInt> inPark{
      {GameView::VALUE_QUALITY, SAVEI_QUALITY},
      {GameView::VALUE_DRAW_WALL, SAVEI_DRAW_WALL},
      {GameView::VALUE_DRAW_FUKIDASHI_HUMAN, SAVEI_DRAW_FUKIDASHI_HUMAN},
      {GameView::VALUE_DRAW_FUKIDASHI_BUILD, SAVEI_DRAW_FUKIDASHI_BUILD},
      {GameView::VALUE_DRAW_INFO, SAVEI_DRAW_INFO},
      {GameView::VALUE_RESOLUTION, SAVEI_RESOLUTION},
  };
  static const Dictionary<int, SystemInt> inSystem{
      {GameView::VALUE_GAMESPEED, SYSSAVEI_GAME_SPEED},
      {GameView::VALUE_BGM_VOLUME, SYSSAVEI_BGM_LEVEL},
      {GameView::VALUE_SE_VOLUME, SYSSAVEI_SE_LEVEL},
      {GameView::VALUE_CURRENCY, SYSSAVEI_CURRENCY},
      {GameView::VALUE_ORIENTATION, SYSSAVEI_SCREEN_ORIENTATION},
      {GameView::VALUE_HUMAN_DRAW_CUT_RATE, SYSSAVEI_HUMAN_DRAW_CUT_RATE},
      {GameView::VALUE_DRAW, SYSSAVEI_DRAW},
      {GameView::VALUE_AUTO_SAVE, SYSSAVEI_AUTO_SAVE},
      {GameView::VALUE_EVENT_CUT, SYSSAVEI_EVENT_CUT},
      {GameView::VALUE_SCREEN, SYSSAVEI_SCREEN},
      {GameView::VALUE_ZOOM_OUT, SYSSAVEI_ZOOM_OUT},
      {GameView::VALUE_DRAW_NIGHT, SYSSAVEI_DRAW_NIGHT},
  };
  if (const SaveInt* index = inPark.Find(type)) return &S::Int(*index);
  if (const SystemInt* index = inSystem.Find(type)) return &S::Int(*index);
  return nullptr;
}

// Throws only when Config::PRINT is set; otherwise the caller carries on, so it must have a
// harmless result ready.
void RefuseValueType(const String& operation, int type) {
  if (Config::PRINT) throw ArgumentException(Concat(operation, u"() : not found value type (", type, u")"));
}

// Expects the value to be stored already. Types without a case take effect through the stored
// value alone.
void ApplySetting(AppData& apdat, int type, int value) {
  constexpr int kFreeRotation = -1;
  // Settings can be changed while no world exists; the camera steps are then skipped.
  Camera* camera = apdat.world_ ? &apdat.world_->GetCamera() : nullptr;
  switch (type) {
    case GameView::VALUE_QUALITY:
      if (camera) camera->SetScaleMin(value == AppData::PRIORITY_DRAW ? 50 : 85);
      // This setting has no touch value of its own and follows the quality choice.
      S::Int(SYSSAVEI_IMAGE_ATLAS_ENABLE) = value == AppData::PRIORITY_DRAW;
      return ParkHost::Current().RedrawStaticMap();
    case GameView::VALUE_ZOOM_OUT:
      if (camera) camera->EnableZoomOut(value == 0);
      return ParkHost::Current().RedrawStaticMap();
    case GameView::VALUE_DRAW:
      return ParkHost::Current().RedrawStaticMap();
    case GameView::VALUE_BGM_VOLUME:
      return ApplySoundLevel(SoundPlayer::TYPE_BGM, value);
    case GameView::VALUE_SE_VOLUME:
      ApplySoundLevel(SoundPlayer::TYPE_SE, value);
      // Played after the level is applied, so the player hears the new volume.
      return apdat.PlaySe(Se::Sparkle);
    case GameView::VALUE_ORIENTATION:
      // Only -1 is passed on as it is. Any other value fixes the screen in the orientation it has
      // at this moment, whichever number was chosen.
      return IApplication::SetOrientation(value == kFreeRotation ? value : IApplication::GetOrientation());
    case GameView::VALUE_RESOLUTION:
      return apdat.ChangeResolution();
    case GameView::VALUE_HUMAN_DRAW_CUT_RATE:
      return apdat.ChangeHumanDrawCut();
  }
}

}  // namespace

// Level 5 gives a volume of 255, level 3 gives 153, and level 0 also mutes the channel.
void ApplySoundLevel(int type, int level) {
  constexpr int kVolumePerLevel = 51;
  SoundPlayer& player = SoundPlayer::GetInstance();
  player.SetVolume(type, level * kVolumePerLevel);
  player.SetMute(type, level == 0);
  player.ReflectVolumeAndMute();
}

MyFormBase::MyFormBase(int id)
    : FormBase(id),
      apdat_(AppData::GetInstance()),
      canvas_(Canvas::GetInstance()),
      formMan_(FormManager::GetInstance()),
      view_(GameView::GetInstance()),
      pad_(GamePad::GetInstance()) {}

MyFormBase::~MyFormBase() = default;

bool MyFormBase::Init() {
  // A form that closes without setting a result reports -1 to its callback.
  result_ = -1;
  canvas_.DecideKeyState();
  return true;
}

bool MyFormBase::Update() {
  update_ = NextCount(update_);
  return true;
}

void MyFormBase::Draw(Graphics& g) { draw_ = NextCount(draw_); }

// Keys and scrolling have no stored value and quietly give 0. An unknown type also gives 0, unless
// RefuseValueType throws.
int MyFormBase::GetTouchValue(int type, int index) {
  type = GameView::TypeOf(type);
  if (const int* setting = StoredSetting(type)) return *setting;
  if (type != GameView::VALUE_KEY && type != GameView::VALUE_SCROLL2) RefuseValueType(u"getTouchValue", type);
  return 0;
}

void MyFormBase::SetTouchValue(int type, int value) {
  type = GameView::TypeOf(type);
  if (type == GameView::VALUE_KEY) return canvas_.KeyClick(Bit(value));
  if (type == GameView::VALUE_SCROLL2 || type == GameView::VALUE_SIDE_MENU) return;
  int* setting = StoredSetting(type);
  if (!setting) return RefuseValueType(u"setTouchValue", type);

  const bool isVolume = type == GameView::VALUE_BGM_VOLUME || type == GameView::VALUE_SE_VOLUME;
  // An unchanged volume stops here, so setting the same sound effect level again does not replay
  // the sample sound.
  if ((isVolume && *setting == value) || (type == GameView::VALUE_ORIENTATION && Config::ADMOB_ENABLE)) return;
  *setting = value;
  // Calls such as ChangeResolution receive no value, so the new one has to be in the store before
  // this.
  ApplySetting(apdat_, type, value);
  formMan_.DrawAllForms();
}

void MyFormBase::AdvanceFingerCursors(bool leftOnly) {
  const SebId fingers[] = {R::Com::SEB_FINGER_L, R::Com::SEB_FINGER_R};
  for (const SebId finger : std::span(fingers).first(leftOnly ? 1 : 2)) {
    // A sheet that is not available is skipped.
    if (const Ref<Seb> sheet = Res::GetSeb(finger)) sheet->Frame();
  }
}

bool MyFormBase::IsTopForm() const { return formMan_.GetTopForm().Get() == this; }

// Without an application instance focus is not asked for, and on x86 a form stays active when the
// window loses it.
bool MyFormBase::IsActive() const {
  const IApplication* app = IApplication::TryGetInstance();
  return IsTopForm() && (!app || app->Focus() || Config::Platform() == Platforms::x86);
}

int MyFormBase::GetGameWidth() const { return view_.GetGameWidth(); }
int MyFormBase::GetGameHeight() const { return view_.GetGameHeight(); }

// The callback is set before the form goes on the stack, and replaces any that the form still had.
bool MyFormBase::Push(const Ref<MyFormBase>& form, OnPopMethod onPop) {
  form->OnPop = std::move(onPop);
  return FormBase::Push(form);
}

// The dialog is kept in dialog_, so a later question replaces it there. The variant with text
// alone leaves dialog_ as it was.
bool MyFormBase::Push(const String& text, const String& cmds) {
  dialog_ = Cast<SubForm>(ParkHost::Current().MakeQuestion(text, cmds));
  return FormBase::Push(dialog_);
}

bool MyFormBase::Push(const String& text) { return FormBase::Push(SubForm::MakeDialog(text)); }

bool MyFormBase::Push(const String& text, const String& cmds, int defaultSelect) {
  dialog_ = SubForm::MakeDialog(text, cmds, defaultSelect);
  return FormBase::Push(dialog_);
}

bool MyFormBase::Pop() {
  // OnPop is emptied before the call, so a callback that leads back to Pop does not run twice. It
  // runs while this form has yet to be popped from the stack.
  if (const OnPopMethod onPop = std::exchange(OnPop, nullptr)) onPop(result_);
  FormBase::Pop();
  return true;
}

bool MyFormBase::PopWithResult(int result) {
  result_ = result;
  return Pop();
}

void MyFormBase::SetSoftLabel(int left, int right, int soft3, int soft4) {
  // -1 stands for an empty label; any other number must be a valid index into softLabels.
  const auto text = [](int label) { return label == -1 ? String() : AppData::softLabels[label]; };
  FormBase::SetSoftLabel(text(left), text(right), text(soft3), text(soft4));
}

void MyFormBase::SetPageOrigin(Graphics& g, int x, int y, int overParkY) const {
  if (formMan_.GetDownForm() == apdat_.frmGame_) y += overParkY;
  const int width = GetGameWidth(), height = GetGameHeight();
  // One side larger than the page is enough to centre both. A view 80 wider than the page moves x
  // by 40, and a side shorter than the page gives a negative shift, so the page overhangs equally
  // at both ends.
  if (width > kPageSide || height > kPageSide) {
    x += (width - kPageSide) / 2;
    y += (height - kPageSide) / 2;
  }
  g.SetOrigin(static_cast<float>(x), static_cast<float>(y));
}

MyFormBase::WindowEdges MyFormBase::DrawWindow(Graphics& g, int width, int height, String title, int sideSpace,
                                               int topSpace, int bottomSpace, int flag, int page, int pageMax) {
  // page counts from 0, so page 0 of 3 reads "1/3".
  if (pageMax > 1) title = Concat(title, u" ", page + 1, u"/", pageMax);
  // Only ever moves the window up: if origin, height, title and the 6 add up to 250 in a view of
  // 240, lift is -10; if they fit, it is 0.
  const int lift = std::min(0, GetGameHeight() - (g.GetOriginY() + height + TITLE_HEIGHT + 6));
  AppData::DrawWindow(g, width, height, lift, title);
  // The counter stands still while another form is on top.
  if (IsTopForm()) arwFrame_ = NextCount(arwFrame_);

  // These edges enclose the area below the title, and must use the same lift as the drawing above.
  // For a height of 100 without lift, they run from TITLE_HEIGHT - 50 to 50 around the page's
  // centre.
  const int top = lift + TITLE_HEIGHT - height / 2 + kScreenCenter, left = kScreenCenter - width / 2;
  const Edges window{top, left + width, top + height - TITLE_HEIGHT, left};
  const Edges box{top + topSpace, window.right - sideSpace, window.bottom - bottomSpace, left + sideSpace};
  // The box is returned even when the flag leaves it undrawn, so callers can lay out their content
  // by it.
  if (flag & WNDFLAG_BOX) AppData::DrawBox(g, box.left, box.top, box.right, box.bottom);
  return {window, box};
}

}  // namespace merrow
