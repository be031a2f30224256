// The migration client's pieces for a title screen: they block the host while a migration is under way.
#include "framework/app/TouchEvent.h"
#include "framework/base/JSystem.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/Velmolib.h"
#include "framework/text/TextLayout.h"
#include "framework/services/VelmoBase.h"
#include "park/online/MyMigration.h"
#include "park/state/AppData.h"
#include "screens/online/HalfScaleButton.h"
#include "screens/online/MigrationForm.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

constexpr int kTouchRelease = 1;
constexpr int kPanelWidth = 210, kPanelHeight = 80, kPanelBelow = 120;

void PushCancelRequest(const String& code) {
  FormManager::GetInstance().Push(MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_CANCEL, code));
}

}  // namespace

// Returns true when the host may go on with its own frame and false while a started migration
// holds it. The dialog's answer is taken before the started check, so a closed dialog is dropped
// even if the migration has ended meanwhile.
bool Migration::Update(MyFormBase& host) {
  if (dialog_ && !dialog_->CheckUsable()) {
    // Emptying dialog_ before acting on the answer means one answer can't send two cancel
    // requests. Result 0 sends the request; any other result just drops the dialog.
    const Ref<SubForm> answered = std::exchange(dialog_, nullptr);
    if (answered->dialogId_ == DLGID_MIG_CANCEL && answered->result_ == 0) PushCancelRequest(Code());
  }
  if (!IsMigrationStarted()) return true;
  host.SetSoftLabel(0, CANCEL_SOFT_KEY);
  AppData& apdat = AppData::GetInstance();
  if (apdat.IsPushSoftLabel(CANCEL_SOFT_KEY)) {
    if (IsForced()) {
      PushCancelRequest(Code());
    } else {
      dialog_ = SubForm::MakeDialog(LT(u"データ移行を中止します"), LT(u"はい\tいいえ"));
      dialog_->dialogId_ = DLGID_MIG_CANCEL;
      apdat.Push(dialog_);
    }
    // The host goes on in the frame of the key.
    return true;
  }
  const int64_t now = JSystem::CurrentTimeMillis();
  // Zero means no time has been taken yet, so the first blocked frame only starts the clock and
  // the first poll waits a full interval.
  if (migrationCheckTime_ == 0) migrationCheckTime_ = now;
  // Polls only while the host is on top, so a request screen lying over it is not joined by
  // another. The time is renewed before the push, which counts the interval from the request and
  // not from its answer.
  if (host.IsTopForm() && now - migrationCheckTime_ > kStatePollMillis) {
    migrationCheckTime_ = now;
    FormManager::GetInstance().Push(MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_STATE, Code()));
  }
  return false;
}

bool Migration::Draw(Graphics& g) {
  if (!IsMigrationStarted()) return true;
  GameView& view = GameView::GetInstance();
  // In a view of 240 by 320, a is 120 and b is 80, so the white panel runs from x 15 to 225 and
  // from y 200 to 280.
  const int a = view.GetGameWidth() / 2, b = (view.GetGameHeight() - 160) / 2;
  g.SetColor(Graphics::GetColorOfRGB(255, 255, 255));
  MigrationForm::FillArcRect(g, a - 105, b + kPanelBelow, kPanelWidth, kPanelHeight, 3);
  g.SetColor(Graphics::GetColorOfRGB(0, 60, 120));
  // Set in by 2 pixels on each side, which leaves the white panel showing as an edge.
  MigrationForm::FillArcRect(g, a - 103, b + kPanelBelow + 2, kPanelWidth - 4, kPanelHeight - 4, 2);
  const String text =
      State() == VelmoBase::MIGRATION_START
          ? LT(u"移行先の端末を起動して、\nﾃﾞｰﾀｺｰﾄﾞを入力してください。\n\nﾃﾞｰﾀｺｰﾄﾞ『<co=255,255,0><0></co>』", Code())
          : LT(u"データの移行が完了しました。\nこちらのアプリは削除して下さい。\nﾃﾞｰﾀｺｰﾄﾞ『<0>』", Code());
  TextLayout::Draw(g, text, a - 100, b + 125, 200, 70, Graphics::GetColorOfRGB(255, 255, 255), 6, Graphics::kCentered,
                   false);
  return false;
}

void Migration::DrawButton(Graphics& g, int x, int y, float) {
  Seb& sheet = Velmolib::ButtonMigration();
  DrawHalfScaleButton(g, x, y, sheet, kButtonValue, [&](float at, float top) { sheet.Draw(g, at, top, 0); });
}

// True passes the touch on to the host. A touch on the button gives false whatever its type, but
// only the release opens the migration screen. The component is tested first because a touch may
// have none.
bool Migration::OnTouchEvent(TouchEvent& e) {
  if (!e.component || e.component->id != GameView::ID_DLGSEL || e.component->value != kButtonValue) return true;
  if (e.type == kTouchRelease) FormManager::GetInstance().Push(MigrationForm::CreateMigration());
  return false;
}

}  // namespace merrow
