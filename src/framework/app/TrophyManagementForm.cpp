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

// The list's look: its font size, where its first column starts and how far apart the columns lie, and the least width
// of the ids, which the unlock marks follow.
constexpr int kFontSize = 8, kTop = 10, kLeft = 25, kColumnWidth = 150, kLeastIdWidth = 80, kMarkGap = 20;
// The chosen line's ring stands before it; a line's text is this tall, and its touch region taller.
constexpr int kRingBefore = 15, kLineHeight = 12, kTrophyTouchHeight = 16, kCommandTouchHeight = 14;
// The rules between the list and the commands run this far from the screen's edges.
constexpr int kRuleMargin = 10;
// A command below a rule starts this far under it; the commands and rules otherwise lie a line apart.
constexpr int kCommandBelowRule = 5;
constexpr int kLogAboveBottom = 10;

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
  if (line == select_) g.DrawString(u"○", x - kRingBefore, y);
  g.DrawString(text, x, y);
  AddTouch(ID_DLGCMD, x, y - (touchHeight - kLineHeight) / 2, view_->GetGameWidth(), touchHeight, VALUE_SELECT + line,
           TouchOption::Create(TouchOption::FLAG_MARKER));
}

void TrophyManagementForm::Draw(Graphics& g) {
  const look::WholeScreen screen(g, look::kDeepShade);
  g.PushFont(kFontSize);
  const ScopeGuard restore([&] { g.PopFont(); });
  g.SetColor(Graphics::WHITE);
  int widest = kLeastIdWidth;
  for (const String& id : trophyList_) widest = std::max(widest, g.StringWidth(id));

  int x = kLeft, y = kTop, bottom = kTop;
  const int count = trophyList_.Count();
  for (int i = 0; i < count; ++i) {
    DrawLine(g, i, Concat(u"No.", StringUtil::Format(i, 2, u' ', true), u" ", trophyList_[i]), x, y,
             kTrophyTouchHeight);
    g.DrawString(Trophy::IsUnlock(i) ? String(u"[UNLOCK]") : String(u"[------]"), x + widest + kMarkGap, y);
    bottom = std::max(bottom, y);
    const bool columnEnds = i > 0 && i % kColumnLength == 0;
    x += columnEnds ? kColumnWidth : 0;
    y = columnEnds ? kTop : y + STEP;
  }

  const auto rule = [&](int ruleY) { g.FillRect(kRuleMargin, ruleY, screen.width - 2 * kRuleMargin, 1); };
  const int firstRule = bottom + STEP, unlockAll = firstRule + kCommandBelowRule, resetAll = unlockAll + STEP;
  const int secondRule = resetAll + STEP, resetThanks = secondRule + kCommandBelowRule;
  rule(firstRule);
  DrawLine(g, count + kUnlockAll, u"All Unlock", x, unlockAll, kCommandTouchHeight);
  DrawLine(g, count + kResetAll, u"All Reset", x, resetAll, kCommandTouchHeight);
  rule(secondRule);
  DrawLine(g, count + kResetThanks, u"Thanks Reset", x, resetThanks, kCommandTouchHeight);
  if (!log_.IsNull()) {
    g.DrawString(log_, screen.width / 2, screen.height - kLogAboveBottom,
                 Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM, Graphics::YELLOW);
  }
}

}  // namespace velmo
