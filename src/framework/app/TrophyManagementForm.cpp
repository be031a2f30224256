#include "framework/app/TrophyManagementForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/LibraryLook.h"
#include "framework/app/SteamInputManager.h"
#include "framework/app/SurfaceBase.h"
#include "framework/base/Trophy.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/data/StringUtil.h"

namespace velmo {
namespace {

constexpr int STEP = 11;
constexpr int kMostTrophies = 100, kColumnLength = 14, kLogFrames = 20;

}  // namespace

bool TrophyManagementForm::Init() {
  SetSoftLabel(u"", u"戻る");
  for (int i = 0; i < kMostTrophies; ++i) {
    if (const String id = Trophy::GetAchievementId(i); !id.IsNull()) trophyList_.Add(id);
  }
  return LibraryFormBase::Init();
}

bool TrophyManagementForm::Update() {
  LibraryFormBase::Update();
  const int move = canvas_->CheckKeyRepeat(Canvas::KEY_UP) ? -1 : canvas_->CheckKeyRepeat(Canvas::KEY_DOWN);
  // The keys stop short of the last line.
  if (move != 0) select_ = look::Wrapped(select_ + move, trophyList_.Count() + kResetThanks);
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    log_ = Apply(select_);
    logTime_ = 0;
  } else if (IsPushSoftLabel(u"戻る")) {
    Pop();
  }
  if (++logTime_ >= kLogFrames) log_ = nullptr;
  return true;
}

String TrophyManagementForm::Apply(int line) {
  switch (line - trophyList_.Count()) {
    case kUnlockAll:
      for (int i = 0; i < trophyList_.Count(); ++i) Trophy::Unlock(i, false);
      return u"全ての実績をアンロックしました";
    case kResetAll:
      Trophy::Clear();
      return u"全ての実績をリセットしました";
    case kResetThanks:
      PlayerPrefs::DeleteKey(SteamInputManager::kThanksPrefKey);
      PlayerPrefs::Save();
      return u"フラグをリセットしました";
  }
  const int trophy = Trophy::GetAchievementIndex(trophyList_[line]);
  const bool unlocked = Trophy::IsUnlock(trophy);
  unlocked ? Trophy::Lock(trophy) : Trophy::Unlock(trophy, false);
  return Concat(u"[", trophyList_[line],
                unlocked ? String(u"] をリセットしました") : String(u"] をアンロックしました"));
}

void TrophyManagementForm::DrawLine(Graphics& g, int line, const String& text, int x, int y, int touchHeight) {
  if (line == select_) g.DrawString(u"○", x - 15, y);
  g.DrawString(text, x, y);
  AddTouch(ID_DLGCMD, x, y - (touchHeight - 12) / 2, view_->GetGameWidth(), touchHeight, VALUE_SELECT + line,
           TouchOption::Create(TouchOption::FLAG_MARKER));
}

void TrophyManagementForm::Draw(Graphics& g) {
  constexpr int kTop = 10;
  const look::WholeScreen screen(g, look::kDeepShade);
  g.PushFont(8);
  const ScopeGuard restore([&] { g.PopFont(); });
  g.SetColor(Graphics::WHITE);
  int widest = 80;
  for (const String& id : trophyList_) widest = std::max(widest, g.StringWidth(id));

  int x = 25, y = kTop, bottom = kTop;
  const int count = trophyList_.Count();
  for (int i = 0; i < count; ++i) {
    DrawLine(g, i, Concat(u"No.", StringUtil::Format(i, 2, u' ', true), u" ", trophyList_[i]), x, y, 16);
    g.DrawString(Trophy::IsUnlock(i) ? String(u"[UNLOCK]") : String(u"[------]"), x + widest + 20, y);
    bottom = std::max(bottom, y);
    const bool columnEnds = i > 0 && i % kColumnLength == 0;
    x += columnEnds ? 150 : 0;
    y = columnEnds ? kTop : y + STEP;
  }

  g.FillRect(10, bottom + 11, screen.width - 20, 1);
  DrawLine(g, count + kUnlockAll, u"All Unlock", x, bottom + 16, 14);
  DrawLine(g, count + kResetAll, u"All Reset", x, bottom + 27, 14);
  g.FillRect(10, bottom + 38, screen.width - 20, 1);
  DrawLine(g, count + kResetThanks, u"Thanks Reset", x, bottom + 43, 14);
  if (!log_.IsNull()) {
    g.DrawString(log_, screen.width / 2, screen.height - 10, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM,
                 Graphics::YELLOW);
  }
}

}  // namespace velmo
