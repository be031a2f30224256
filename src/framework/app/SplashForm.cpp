/*
 * Steps a state machine once a frame: Update counts frame_ and acts on state_, and ChangeState
 * restarts the count with each move. A state that needs an answer calls Ask, which covers the form
 * with a dialog, and the next Update passes the answer on as `yes`, which is empty when no dialog
 * was open. From Init the path runs through STATE_SPLASHWAIT to STATE_READY, which hands over to
 * nextForm_. STATE_RESUMECHECK stands apart: it waits for a worker's result and ends by closing
 * this form or all forms.
 */
#include "framework/app/SplashForm.h"

#include "framework/app/Dialog.h"
#include "framework/app/DialogForm.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/LibraryLook.h"
#include "framework/app/SurfaceBase.h"
#include "framework/base/Log.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/Trophy.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/TextLayout.h"

namespace velmo {
namespace {

constexpr int FADE_MAX = 8;
constexpr int kSplashFrames = 60, kAutoSaveFrames = 120;
// The width of the outline round texts, from the moment the logo has been shown.
constexpr float kTextOutlineWidth = 0.5f;
// The splash stays black for its first frames.
constexpr int kBlackFrames = 3;
// The mascot and "システム準備中" stand in the bottom right corner, these far in from it.
constexpr int kMascotInsetX = 24, kMascotInsetY = 8, kPreparingInsetX = 48, kPreparingInsetY = 14;
// The auto-save notice ends a little above the screen's centre.
constexpr int kAutoSaveFont = 10, kAutoSaveNoticeRise = 12;
constexpr int kOpaque = 255;
constexpr String ICLOUD_UPDATE_MESSAGE =
    u"別の端末でiCloudのセーブデータが更新されました。<br>iCloudから受信すると現在のこの端末のデータに上書きされます。<"
    u"br><br>"
    u"このまま続けてプレイした後にセーブをすると、現在のデータがサーバーに上書きされます。";
constexpr String ICLOUD_YES_RECEIVE = u"データを受信してこの端末に上書きする";
constexpr String ICLOUD_NO_CONTINUE = u"このまま続けてプレイする";

}  // namespace

SplashForm::SplashForm() : LibraryFormBase(FORMID_SPLASH) {}

SplashForm::~SplashForm() = default;

void SplashForm::ChangeState(State state) {
  state_ = state;
  frame_ = 0;
}

void SplashForm::SetTrophyData(int trophyMax) {
  Trophy::SetData(trophyMax);
  // Only a debug build honours the -1. Elsewhere STATE_TROPHYINIT still initialises the trophies.
  trophySkip_ = trophyMax == -1 && Config::DEBUG;
}

// A cancel forgets the check and closes the form; the check then ends on its own, its answer unread.
void SplashForm::StartResumeCheck() {
  // Set before the worker starts, or an early Update would take the check for one that had ended
  // without a change.
  checking_ = true;
  resumeCheck_.Start(this, [this] {
    // Clears the flag when the call returns or throws. After a return tagChange_ is already
    // stored, so an Update that sees checking_ false reads the new result.
    const ScopeGuard done([&] { checking_ = false; });
    tagChange_ = VelmoPlugin::iCloudCheckUpdateSync();
  });
}

bool SplashForm::Init() {
  LibraryFormBase::Init();
  ChangeState(STATE_SPLASHWAIT);
  SetSoftLabel(u"", u"");
  // The setting is static and outlives this form, so Finish puts it back. The optional lets a
  // Finish without an Init leave it alone.
  saveAutoTextLayout_ = Graphics::IsAutoTextLayout();
  Graphics::SetAutoTextLayout(false);
  return true;
}

bool SplashForm::Finish() {
  LibraryFormBase::Finish();
  SetSoftLabel(u"", u"");
  if (saveAutoTextLayout_) Graphics::SetAutoTextLayout(*saveAutoTextLayout_);
  return true;
}

// The text is translated here but the commands are passed on as they come, so callers translate
// those themselves.
void SplashForm::Ask(int type, const String& text, const String& cmds) {
  dialogForm_ = New<DialogForm>(type, LT(u"メッセージ"), LT(text), cmds, !cmds.IsNull());
  Push(dialogForm_);
}

bool SplashForm::Update() {
  LibraryFormBase::Update();
  ++frame_;
  // A dialog covers this form, so it has been answered by now.
  std::optional<bool> yes;
  // The exchange clears the dialog, so its answer counts for one frame only. Any result but
  // BUTTON_YES reads as a no.
  if (dialogForm_) yes = std::exchange(dialogForm_, nullptr)->result_ == Dialog::BUTTON_YES;

  switch (state_) {
    case STATE_SPLASHWAIT:
      // The count was raised before the switch, so updates 1 to 60 wait and the 61st moves on.
      if (frame_ <= kSplashFrames) break;
      Graphics::SetOutlineWidth(kTextOutlineWidth);
      ChangeState(STATE_READY);
      break;
    case STATE_FADEIN:
      if (frame_ > FADE_MAX) ChangeState(STATE_TROPHYINIT);
      break;
    case STATE_TROPHYINIT:
      Log::Info(Concat(u"trophySkip_(", trophySkip_, u")"));
      if (!trophySkip_) {
        Log::Info(u"VelmoPlugin.TrophyInitialise[Start]");
        Trophy::Initialise();
        Log::Info(u"VelmoPlugin.TrophyInitialise[End]");
      }
      ChangeState(STATE_CHECKBROKEN);
      break;
    case STATE_CHECKBROKEN:
      ChangeState(!yes ? STATE_READY : *yes ? STATE_RESTORE : STATE_RESTART);
      break;
    case STATE_CHECKSPACE:
    case STATE_CLOUDLOAD:
    case STATE_CLOUDWAIT:
      ChangeState(STATE_READY);
      break;
    // Nothing here leaves this state; it lasts until ChangeState is called from outside.
    case STATE_CHECKSPACE_C:
      break;
    case STATE_RESTART:
      // This state runs twice: the first time there is no answer and it asks, the second time it
      // acts on the answer. A no leads to STATE_EXITGAME, whose dialog leads back here, so the
      // player goes round until he agrees.
      yes ? ChangeState(*yes ? STATE_READY : STATE_EXITGAME)
          : Ask(Dialog::DIALOG_YESNO, u"破損したセーブデータを削除して<br>ゲームを開始しますか？");
      break;
    case STATE_RESTORE:
      ChangeState(yes ? STATE_RESTART : STATE_READY);
      break;
    case STATE_AUTOSAVE:
      if (frame_ > kAutoSaveFrames) ChangeState(STATE_READY);
      break;
    case STATE_READY:
      // nextForm_ is handed over as it stands, so it must be set before this state is reached.
      formManager_->ChangeCurrentForm(nextForm_);
      break;
    case STATE_EXITGAME:
      yes ? ChangeState(STATE_RESTART) : Ask(Dialog::DIALOG_INFO, u"ゲームを終了してください。");
      break;
    case STATE_ARCADESPLASH:
      if (!VelmoPlugin::IsEndArcadeSplash()) break;
      Graphics::SetOutlineWidth(kTextOutlineWidth);
      PlayerPrefs::SetInt(u"_arcade_disp", 1);
      PlayerPrefs::Save();
      ChangeState(STATE_CLOUDLOAD);
      break;
    case STATE_RESUMECHECK:
      UpdateResumeCheck(yes);
      break;
  }
  return true;
}

void SplashForm::UpdateResumeCheck(std::optional<bool> answer) {
  // The answer must be tested first: tagChange_ is still set when the dialog closes, and the
  // branch below would ask again. A yes removes all forms, a no only closes this one.
  if (answer) {
    *answer ? formManager_->RemoveAllForms() : Pop();
  } else if (checking_) {
    if (IsPushSoftLabel(u"ｷｬﾝｾﾙ")) Pop();
  } else if (tagChange_) {
    Log::Info(u"STATE_RESUMECHECK    Change Dialog");
    Ask(Dialog::DIALOG_YESNO, ICLOUD_UPDATE_MESSAGE, Concat(LT(ICLOUD_YES_RECEIVE), u",", LT(ICLOUD_NO_CONTINUE)));
    dialogForm_->SetDrawBG(false);
  } else {
    Log::Info(u"STATE_RESUMECHECK    No Change Pop");
    Pop();
  }
}

void SplashForm::Draw(Graphics& g) {
  LibraryFormBase::Draw(g);
  const int w = view_->GetGameWidth(), h = view_->GetGameHeight();
  g.FillRect(0, 0, w, h, Graphics::BLACK);
  // The resume check shows only the animation on black, without the mascot and the texts of the
  // boot.
  if (state_ == STATE_RESUMECHECK) return Velmolib::DrawConnectingAnim(g, w / 2, h / 2 + look::kConnectingDrop, false);
  if (state_ == STATE_SPLASHWAIT && frame_ < kBlackFrames) return;

  Velmolib::MascotPicture().Draw(g, w - kMascotInsetX, h - kMascotInsetY);
  g.SetColor(Graphics::WHITE);
  g.DrawStringBold(LT(u"システム準備中"), w - kPreparingInsetX, h - kPreparingInsetY, look::kDarkColor,
                   Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
  if (state_ == STATE_AUTOSAVE) {
    g.PushFont(kAutoSaveFont);
    TextLayout::Draw(g,
                     u"このゲームはオートセーブに対応しています。<br><br>このアイコンが表示されている間は<br>"
                     u"電源を切らないでください。",
                     w / 2, h / 2 - kAutoSaveNoticeRise, Graphics::WHITE,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM, false);
    g.PopFont();
  }
  // Drawn last, so the black veil lies over the whole picture while its opacity goes from 255 to 0
  // within FADE_MAX frames.
  if (state_ == STATE_FADEIN)
    g.FillRect(0, 0, w, h, Graphics::GetColorOfRGB(0, 0, 0, Graph::Easing(kOpaque, 0, FADE_MAX, frame_, 0)));
}

}  // namespace velmo
