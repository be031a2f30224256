#include "screens/title/SaveSlotSub.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "framework/data/WriteFailure.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/SeasonImageChangeSystem.h"
#include "park/tables/DialogData.h"
#include "screens/hud/SubFormDialogSub.h"
#include "screens/title/SlotRecords.h"
#include "screens/title/SubFormGameStartSub.h"
#include "screens/title/SubFormMapLoadingSub.h"
#include "screens/title/SubFormTitle.h"
#include "ui/forms/FormManager.h"
#include "ui/widgets/MyMath.h"

namespace merrow {

namespace {

constexpr int kBackupOfferText = 1;
constexpr int kNeitherLoadsText = 2;

void Tell(const String& message) { SubFormDialogSub::Show(message, nullptr, /*blur=*/false); }
void Tell(int dialogId) { Tell(DialogData::Get(dialogId)); }

}  // namespace

SaveSlotSub::SaveSlotSub() {
  UpdateSaveSlotInfo();
  SetPage(std::clamp(S::Int(SYSSAVEI_LAST_SAVE_SLOT), 0, AppData::SaveSlotsNum - 1));
}

// A slot's description is the park's name, a line break, and the time in the park. The system save remembers the last
// park saved into each slot, but a slot whose file no longer reads holds no such park: it is named as damaged, with no
// money, so that the list never shows a park that Continue cannot bring.
void SaveSlotSub::UpdateSaveSlotInfo() {
  const String lineBreak = u"<br>";
  ClearSaveData();
  if (AppData::SaveSlotsNum < 2) return;

  for (int slot = 0; slot < AppData::SaveSlotsNum; ++slot) {
    String name = u"", time = u"";
    if (apdat_.SaveDataExists(slot) && !SlotRecords(slot).ParkIsWhole()) {
      AddSaveData(AppData::DamagedSaveDescription(), /*money=*/0, /*isRoundPlay=*/false, u"");
      continue;
    }
    if (apdat_.SaveDataExists(slot)) {
      name = apdat_.GetSaveDataDescription(slot);
      if (name.IsNullOrEmpty()) name = u"???";
      if (const int split = name.IndexOf(lineBreak); split > 0) {
        time = name.Substring(split + lineBreak.Length());
        name = name.Substring(0, split);
      }
    }
    AddSaveData(name, apdat_.GetSaveDataMoney(slot), /*isRoundPlay=*/false, time);
  }
}

// Centred in the view, the window cut the title's logo through its letters where the two meet, as they do in a
// landscape view; the title then leaves its logo out while the window stands.
bool SaveSlotSub::LogoCovered() const {
  const Ref<SubFormTitle> title = FormManager::GetInstance().FindForm<SubFormTitle>();
  const std::optional<editor::Rect> logo = title ? title->LogoBounds() : std::nullopt;
  const int top = MyMath::GetAnchorPos(WindowWidth, WindowHeight).y;
  return logo && top < logo->y + logo->height && top + WindowHeight > logo->y;
}

bool SaveSlotSub::Update() {
  if (std::exchange(retryContinue_, false)) OnStartFromContinue(/*isRetry=*/true);
  if (std::exchange(needsCloseForm_, false) && AppData::SaveSlotsNum == 1) Close();
  return SaveSlotEx::Update();
}

bool SaveSlotSub::OnSelected(RESULT result, int page) {
  currentSaveSlot_ = page;
  if (result == RESULT::NEWGAME || result == RESULT::NEWGAME_OVERWRITE) {
    OnStartNewGame();
  } else if (result == RESULT::CONTINUE_AUTO || result == RESULT::CONTINUE_MANUAL) {
    OnStartFromContinue(/*isRetry=*/false);
  } else if (result == RESULT::DELETE) {
    OnDeleteGame();
  }
  return SaveSlotEx::OnSelected(result, page);
}

bool SaveSlotSub::OnSelected(RESULT result) {
  if (AppData::SaveSlotsNum != 1) return false;
  needsCloseForm_ = true;
  return OnSelected(result, 0);
}

// --- A new park

void SaveSlotSub::OnStartNewGame() {
  apdat_.PlayJingle(Se::LevelUp1);
  if (!apdat_.SaveDataExists(currentSaveSlot_)) return CheckTakeDataThenNewGame();
  Ask(DialogData::Get(DialogData::OverwriteSaveDataConfirm), &SaveSlotSub::CheckTakeDataThenNewGame);
}

void SaveSlotSub::CheckTakeDataThenNewGame() {
  if (!apdat_.TakeDataExists()) return StartNewGame(/*take=*/false);
  Ask(
      DialogData::Get(DialogData::TakeDataConfirm), [](SaveSlotSub& self) { self.StartNewGame(/*take=*/true); },
      [](SaveSlotSub& self) { self.StartNewGame(/*take=*/false); });
}

void SaveSlotSub::StartNewGame(bool take) {
  Push(New<SubFormGameStartSub>([list = Ref<SaveSlotSub>(this), take](const String& name, bool) {
    list->LoadPark([name, take](SaveSlotSub& self) { return self.NewGame(name, take); });
  }));
}

bool SaveSlotSub::NewGame(const String& name, bool take) {
  try {
    apdat_.NewGame(currentSaveSlot_, name, take);
    return true;
  } catch (const std::exception& error) {
    Log::Error(error);
    Tell(DialogData::StartGameFailed);
    return false;
  }
}

// --- A saved park

void SaveSlotSub::OnStartFromContinue(bool isRetry) {
  apdat_.PlayJingle(Se::LevelUp1);
  if (!apdat_.SaveDataExists(currentSaveSlot_)) return StartNewGame(/*take=*/false);
  LoadPark([isRetry](SaveSlotSub& self) { return self.ContinueGame(isRetry); });
}

bool SaveSlotSub::ContinueGame(bool isRetry) {
  IApplication::RunOnUiThread([this] {
    canvas_.SetSoftLabel(u"", u"");
    canvas_.UpdateSoftLabel();
  });
  try {
    apdat_.InitGameData();
    LoadGame();
    if (!apdat_.save_) throw InvalidOperationException(u"The load left no park.");
    apdat_.OnGameLoaded();
    return true;
  } catch (const std::exception& error) {
    apdat_.CloseGame();
    Log::Error(error);
    ReportLoadFailure(isRetry);
    return false;
  }
}

void SaveSlotSub::LoadGame(const Bytes& data) {
  apdat_.LoadGame(currentSaveSlot_, data ? data : SlotRecords(currentSaveSlot_).ReadPark());
}

void SaveSlotSub::ReportLoadFailure(bool isRetry) {
  const SlotRecords records(currentSaveSlot_);
  if (isRetry || !records.HasOtherBackup()) {
    // A previous save that has just failed as well, that does not read, or that is the same park again, is no way back,
    // and the player is told that it failed too.
    const bool backupFailed = isRetry || records.HoldsBackup();
    return Tell(DialogData::Get(DialogData::LoadGameFailed, backupFailed ? kNeitherLoadsText : 0));
  }

  // The slot's line, and the quit question that tells from when Continue starts, then name the save that came back,
  // and no longer the damaged one.
  Ask(DialogData::Get(DialogData::LoadGameFailed, kBackupOfferText), [records](SaveSlotSub& self) {
    try {
      records.RestoreBackup();
      self.apdat_.DescribeSlotFromItsPark(self.currentSaveSlot_);
      self.apdat_.SaveSystem();
    } catch (const std::exception& error) {
      Log::Error(error);
      const String told = WriteFailure::MessageFor(error);
      return Tell(told.IsNull() ? DialogData::Get(DialogData::LoadGameFailed) : told);
    }
    self.retryContinue_ = true;
  });
}

void SaveSlotSub::OnDeleteGame() {
  if (!apdat_.SaveDataExists(currentSaveSlot_)) return;
  const String slotName = Concat(LT(u"セーブスロット"), En() || DE() || FR() ? " " : "", currentSaveSlot_ + 1);
  Ask(DialogData::Get(DialogData::MailDeleteConfirm, 0, slotName), [](SaveSlotSub& self) {
    self.apdat_.DeleteGame(self.currentSaveSlot_);
    self.UpdateSaveSlotInfo();
  });
}

// --- The screens on the way. They hold the list, which never holds them.

void SaveSlotSub::LoadPark(std::function<bool(SaveSlotSub& self)> load) {
  const auto openPark = [](int result) {
    if (result == SubFormMapLoadingSub::kLoaded)
      FormManager::GetInstance().ChangeCurrentForm(AppData::GetInstance().frmGame_);
  };
  Push(New<SubFormMapLoadingSub>([list = Ref<SaveSlotSub>(this), load] {
         if (!load(*list)) return false;
         SeasonImageChangeSystem::ReadyThePagesOfThePark();
         return true;
       }),
       openPark);
}

void SaveSlotSub::Ask(const String& question, Step onYes, Step onNo) {
  using Result = SubFormDialogSub::Result;
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, question,
                         [list = Ref<SaveSlotSub>(this), onYes, onNo](Result answer) {
                           if (answer == Result::Yes) onYes(*list);
                           if (answer == Result::No && onNo) onNo(*list);
                         });
}

}  // namespace merrow
