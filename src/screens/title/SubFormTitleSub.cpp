/*
 * Runs the title screen: it chooses which buttons show, places them and the logo for the present
 * view, and answers their keys. Update sets the button flags, and Draw works out the positions
 * just before the base class draws with them. Start, continue and new game all lead to OpenSlots,
 * which pushes the slot form. While that form exists, the logo goes back to the top or is hidden.
 */
#include "screens/title/SubFormTitleSub.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "park/state/AppData.h"
#include "park/state/BuildInfo.h"
#include "park/util/Define.h"
#include "screens/hud/SubFormDialogSub.h"
#include "screens/hud/SubFormToastSub.h"
#include "screens/online/LanguageForm.h"
#include "screens/title/SaveSlotSub.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/FormUtil.h"
#include "ui/surfaces/GamePad.h"

namespace merrow {

namespace {

// With one slot the title offers new game and continue itself; with more it shows a single start
// button and leaves the choice to the slot form.
constexpr bool kSingleSlot = AppData::SaveSlotsNum == 1;

// A code that begins with a star is that of a player's own language pack.
bool HasTranslatedTitle() {
  const String code = Language::GetLanguageCode();
  return !Jp() && !code.IsNull() && !AppData::IsEnglish() && !code.StartsWith(u"*");
}

}  // namespace

bool SubFormTitleSub::Init() {
  apdat_.PlayBgm(Bgm::ShortA);
  // Slot 0 is enough here, since the continue button shows only when there is a single slot.
  isExistSaveData_ = apdat_.SaveDataExists(0);
  dataNameText_ = apdat_.GetSaveDataDescription(0);
  appVerText_ = Concat(u"ver ", String::FromUtf8(AppData::kVersionName));
  const Language::Languages language = Language::GetLanguage();
  subTitleVisible_ = language != Language::Languages::Japanese && language != Language::Languages::English;

  const bool result = SubFormTitle::Init();
  if (HasTranslatedTitle()) textTitle_ = LT(Define::APPLI_TITLE);
  IApplication::SetScreenLimit(true);
  return result;
}

bool SubFormTitleSub::Update() {
  showStartButton_ = !kSingleSlot;
  showNewGameButton_ = kSingleSlot;
  // Set again on every update, which is what brings the buttons back after OpenSlots has hidden
  // them.
  showContinueButton_ = kSingleSlot && isExistSaveData_;
  IApplication::SetScreenLimit(true);
  isCapturing_ = formMan_.IsCapturing();
  SubFormDialogSub::ShowFileTroubles();
  SubFormTitle::Update();
  return true;
}

void SubFormTitleSub::Draw(Graphics& g) {
  PlaceButtons();
  const Ref<SaveSlotSub> slots = formMan_.FindForm<SaveSlotSub>();
  // Alone in a view 400 high and at least 360 wide, the roofs stand at 400 - 240 + 70 = 230, and
  // the logo drops by 230 - 8 - 110 = 112. At a height of 240 the sum is negative and the drop is
  // 0. This and logoHidden_ must be set before the base draws, as it records the drop it drew
  // with.
  DropLogo(slots ? 0 : LoneLogoDrop(GetGameHeight()));
  logoHidden_ = slots && slots->LogoCovered();
  SubFormTitle::Draw(g);
  if (IsTopForm()) DrawLanguageButton(g);
  if (Config::DEBUG && Config::SHOW_DEBUG && !Config::PTW && !formMan_.IsPause() && !pad_.IsHide()) DrawDebugMark(g);
}

// The offsets are negative because they count upwards from the view's bottom edge. newGameY_ also
// places the start button, which takes the continue button's height when there are several slots.
// A new game button without a save beside it gets the AVERAGE height.
void SubFormTitleSub::PlaceButtons() {
  const bool portrait = FormUtil::IsPortrait();
  continueY_ = -(portrait ? CONTINUE_BASEY_PORTRAIT : CONTINUE_BASEY_LANDSCAPE);
  if (!kSingleSlot) {
    newGameY_ = continueY_;
  } else if (isExistSaveData_) {
    newGameY_ = -(portrait ? NEWGAME_BASEY_PORTRAIT : NEWGAME_BASEY_LANDSCAPE);
  } else {
    newGameY_ = -(portrait ? AVERAGE_BASEY_PORTRAIT : AVERAGE_BASEY_LANDSCAPE);
  }
}

// In the top right corner. Choosing another language there asks for a restart.
void SubFormTitleSub::DrawLanguageButton(Graphics& g) {
  Graphics::SetAutoTextLayout(true);
  // Switches the automatic layout off again on leaving, so it covers the language button alone.
  const ScopeGuard layoutOff([] { Graphics::SetAutoTextLayout(false); });
  LanguageForm::DrawButton(
      g,
      [self = WeakRef(this)] {
        if (const auto title = self.Lock()) title->RequestRestart();
      },
      Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
}

void SubFormTitleSub::DrawDebugMark(Graphics& g) const {
  const int right = GetGameWidth() - 2;
  g.SetColor(Rgb(255, 0, 0));
  g.DrawString(u"DEBUG MODE", right, 2, Graphics::ANCHOR_RIGHT);
  g.DrawStringBold(BuildInfo::BUILD_TIMESTAMP, right, 19, kWhite, Graphics::ANCHOR_RIGHT);
}

bool SubFormTitleSub::OnTouch(Key::ID key) {
  if (key == kStartKey || key == kContinueKey || key == kNewGameKey) {
    // The start key passes false as well, which has no effect there, as OpenSlots uses the flag
    // only with a single slot.
    OpenSlots(/*continues=*/key == kContinueKey);
  } else if (key == Key::ID::SOFT1) {
    Canvas::OpenBrowser(Config::URL_SITE);
  } else if (key == Key::ID::SOFT2 || key == Key::ID::BACK) {
    SubFormDialogSub::ShowExitGameDialog();
  }
  return SubFormTitle::OnTouch(key);
}

bool SubFormTitleSub::OnTouchEvent(TouchEvent& e) {
  // The language button sees the event first; what it keeps never reaches the title's own buttons.
  const bool passOn = LanguageForm::OnButtonTouch(e);
  if (passOn) SubFormTitle::OnTouchEvent(e);
  return passOn;
}

// The buttons stay hidden until the title is on top and updates again.
void SubFormTitleSub::OpenSlots(bool continues) {
  showStartButton_ = showNewGameButton_ = showContinueButton_ = false;
  const Ref<SaveSlotSub> slots = New<SaveSlotSub>();
  Push(slots);
  // With one slot there is nothing to pick, so the form is told the choice at once, after it has
  // been pushed.
  if (kSingleSlot) slots->OnSelected(continues ? SaveSlotSub::RESULT::CONTINUE_MANUAL : SaveSlotSub::RESULT::NEWGAME);
}

void SubFormTitleSub::RequestRestart() {
  // The message stays until it is tapped, and then every form is removed, whatever result it
  // returns.
  Push(New<SubFormToastSub>(u"ゲームを再起動して下さい。", SubFormToastSub::Style::Standard,
                            SubFormToastSub::kUntilTapped, /*charaImageId=*/0),
       [](int) { FormManager::GetInstance().RemoveAllForms(); });
}

}  // namespace merrow
