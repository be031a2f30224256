/*
 * Draws a menu of seven rows and turns the chosen one into a call on Leaderboard or Achievement.
 * Update has two modes: while loading_ is set it only polls the rank request and the cancel label,
 * otherwise it moves the choice and acts on it. The row and the chosen board and achievement are
 * kept apart, so changing rows loses neither. Draw registers the touch areas together with the
 * picture, and both use the same row numbers as the Menu enum.
 */
#include "framework/app/SocialForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/Dialog.h"
#include "framework/app/DialogForm.h"
#include "framework/app/LibraryLook.h"
#include "framework/app/TouchOption.h"
#include "framework/base/JRandom.h"
#include "framework/base/Log.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/GamesService.h"

namespace velmo {
namespace {

// Indexed by Menu, so the order here must follow the enum's.
constexpr String kMenus[] = {u"Show Scores",      u"Load Scores",        u"Send Score",       u"Show Achievements",
                             u"Log Achievements", u"Unlock Achievement", u"Reset Achievement"};
constexpr int kRowWidth = 150, kRowHeight = 28;
// The window's title lies in a band above the rows, a little in from its corner.
constexpr int kTitleBandHeight = 24;
constexpr Rect kTitle{3, 4, 146, 13};
constexpr float kArrowScale = 0.3f;

// A missing table counts as an empty one.
template <class Data>
int CountOf(const Array<Data>& table) {
  return table ? table.Length() : 0;
}

String DescribeRanks(int code) {
  switch (code) {
    case Leaderboard::RESULT_ERROR_CLOSE:
      return LibraryFormBase::LT(u"このランキングは現在開催していません。");
    case Leaderboard::RESULT_ERROR_NODATA:
      return LibraryFormBase::LT(u"このランキングにはまだ登録していません。");
    case Leaderboard::RESULT_ERROR_OS:
      return LibraryFormBase::LT(u"この機能をご利用になるには[iOS 14～]が必要です。");
    default:
      // The known errors are sorted out above. Any other positive code takes its text from
      // Leaderboard, while zero or an unknown negative code is shown with its number.
      if (code > 0) return Leaderboard::GetResultRankingLoad();
      return Concat(LibraryFormBase::LT(u"順位を取得できませんでした。"), u"\n\n(", code, u")");
  }
}

}  // namespace

SocialForm::SocialForm() : LibraryFormBase(FORMID_SOCIAL) {
  const int count = CountOf(Achievement::GetData());
  // Passes over a first entry without a real key: with three achievements the choice starts at 1,
  // with a single one 1 % 1 leaves it at 0.
  if (count > 0 && Achievement::GetKey(0) == u"(null)") selectACV_ = 1 % count;
}

bool SocialForm::Init() {
  SetLoading(false);
  return LibraryFormBase::Init();
}

// The label names the way out of each mode. Update and UpdateLoading test for these very texts, so
// a change here must be made there as well.
void SocialForm::SetLoading(bool loading) {
  loading_ = loading;
  SetSoftLabel(u"", loading ? String(u"ｷｬﾝｾﾙ") : String(u"戻る"));
}

bool SocialForm::Update() {
  LibraryFormBase::Update();
  // The menu takes no input while ranks load, so no second request can be started from it.
  if (loading_) {
    UpdateLoading();
    return true;
  }
  MoveChoice();
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    Choose();
  } else if (IsPushSoftLabel(u"戻る")) {
    Pop();
  }
  return true;
}

void SocialForm::MoveChoice() {
  // Gives -1 for the back key and otherwise what the other key reports, so back wins when both
  // repeat.
  const auto axis = [&](int back, int on) { return canvas_->CheckKeyRepeat(back) ? -1 : canvas_->CheckKeyRepeat(on); };
  // A step up or down comes first, so a frame changes either the row or its board, not both.
  if (const int down = axis(Canvas::KEY_UP, Canvas::KEY_DOWN)) {
    select_ = look::Wrapped(select_ + down, MENU_MAX);
  } else if (select_ < MENU_SHOW_ACHIEVEMENTS) {
    // The first three rows share one choice of board, the other four one choice of achievement.
    selectLDB_ = look::Wrapped(selectLDB_ + axis(Canvas::KEY_LEFT, Canvas::KEY_RIGHT), CountOf(Leaderboard::GetData()));
  } else {
    selectACV_ = look::Wrapped(selectACV_ + axis(Canvas::KEY_LEFT, Canvas::KEY_RIGHT), CountOf(Achievement::GetData()));
  }
}

void SocialForm::Choose() {
  // Without a signed-in player no row acts, not even an enabled one; the hint appears instead.
  if (!VelmoPlugin::IsAuthenticateNativeUser()) {
    return ShowMessage(
        LT(u"この機能を利用するにはGame Centerへのログインが必要です。<br><br>設定アプリ > Game Center"));
  }
  // A disabled row does nothing, which keeps Send and Unlock from being called with an index into
  // a missing table.
  if (!IsEnabledMenu(select_)) return;
  switch (select_) {
    case MENU_SHOW_SCORES:
      return Leaderboard::Show();
    case MENU_LOAD_SCORE:
      // This only starts the request. UpdateLoading fetches its result in later frames.
      Leaderboard::StartRankingLoad();
      return SetLoading(true);
    case MENU_SEND_SCORE: {
      const int score = JRandom().NextInt(100);
      Log::Info(Concat(Leaderboard::GetKey(selectLDB_), u"へ\n", score, u"点 を送信しました。"));
      return Leaderboard::Send(selectLDB_, score);
    }
    case MENU_SHOW_ACHIEVEMENTS:
      return Achievement::Show();
    case MENU_LOG_ACHIEVEMENTS:
      return Achievement::LoadAll();
    case MENU_UNLOCK_ACHIEVEMENT:
      return Achievement::Unlock(selectACV_, 100, true);
    case MENU_RESET_ACHIEVEMENT:
      return Achievement::ResetAll();
  }
}

void SocialForm::UpdateLoading() {
  const int code = Leaderboard::IsEndRankingLoad();
  // Any code but RESULT_CONNECTING shows one message and leaves the loading mode in the same call,
  // so the message cannot repeat. A cancel leaves it without a message.
  if (code != Leaderboard::RESULT_CONNECTING) ShowMessage(DescribeRanks(code), false);
  if (code != Leaderboard::RESULT_CONNECTING || IsPushSoftLabel(u"ｷｬﾝｾﾙ")) SetLoading(false);
}

void SocialForm::ShowMessage(const String& text, bool dimming) {
  const Ref<DialogForm> message = New<DialogForm>(Dialog::DIALOG_INFO, LT(u"メッセージ"), text, nullptr, false);
  message->SetDrawBG(dimming);
  Push(message);
}

// The first three rows need the leaderboard table. Of the achievement rows only the unlocking one
// needs its table, as it alone names a single entry.
bool SocialForm::IsEnabledMenu(int index) {
  if (index < MENU_SHOW_ACHIEVEMENTS) return Leaderboard::GetData() != nullptr;
  return index != MENU_UNLOCK_ACHIEVEMENT || Achievement::GetData() != nullptr;
}

// The result also shapes the row: DrawEntry adds a second line and the arrows only where there is
// a key.
String SocialForm::GetMenuStringID(int index) const {
  if (!IsEnabledMenu(index)) return u"";
  if (index == MENU_LOAD_SCORE || index == MENU_SEND_SCORE) return Leaderboard::GetKey(selectLDB_);
  return index == MENU_UNLOCK_ACHIEVEMENT ? Achievement::GetKey(selectACV_) : u"";
}

void SocialForm::Draw(Graphics& g) {
  const look::WholeScreen screen(g, loading_ ? look::kLightShade : 0);
  if (loading_)
    return Velmolib::DrawConnectingAnim(g, screen.width / 2, screen.height / 2 + look::kConnectingDrop, false);

  // Seven rows of 28 under a band of 24 give a window of 152 by 220.
  const Rect window = screen.Centered(kRowWidth + 2, kRowHeight * MENU_MAX + kTitleBandHeight);
  const String login = VelmoPlugin::IsAuthenticateNativeUser() ? LT(u"ログイン済み") : LT(u"未ログイン");
  look::DrawWindow(g, window, u"");
  look::DrawCentered(g, Concat(LT(u"Game Center"), u"(", login, u")"),
                     {window.X + kTitle.X, window.Y + kTitle.Y, kTitle.Width, kTitle.Height}, look::kTitleColor);
  for (int i = 0; i < MENU_MAX; ++i) DrawEntry(g, i, window.X, window.Y + kTitleBandHeight + kRowHeight * i);
}

void SocialForm::DrawEntry(Graphics& g, int index, int x, int y) {
  const bool highlighted = index == select_;
  const Rect row(x, y, kRowWidth, kRowHeight);
  const Rect bar = look::RowBar(row);
  // A disabled row is greyed unless it is the highlighted one. The blend is popped before the
  // label, so it tints the bar alone.
  g.PushBlendMode(IsEnabledMenu(index) || highlighted ? Graphics::BLEND_NONE : Graphics::BLEND_COLOR, Graphics::GRAY);
  look::DrawBar(g, bar.X, bar.Y, bar.Width, highlighted ? look::Bar::Highlighted : look::Bar::Normal);
  g.PopBlendMode();

  const String key = GetMenuStringID(index);
  const String label = key.IsEmpty() ? LT(kMenus[index]) : Concat(u"<si=8>", LT(kMenus[index]), u"\n(", key, u")");
  look::DrawCentered(g, label, look::RowLabel(row), highlighted ? look::kHighlightColor : look::kTextColor);
  AddTouch(ID_DLGCMD, x, y, kRowWidth, kRowHeight, VALUE_SELECT + index);
  if (key.IsEmpty()) return;

  // An arrow is centred on an edge of the row, so half of its 28 by 28 touch area lies over the
  // row. Its touch carries the row's value and, as an extra, the key that it stands for.
  const auto addArrow = [&](int centerX, int glyph, int keyId) {
    look::Scaled(g, kArrowScale, [&] { Velmolib::DrawButtons(g, centerX, y + kRowHeight / 2, glyph, 0, true); });
    AddTouch(ID_ARROW, centerX - kRowHeight / 2, y, kRowHeight, kRowHeight, VALUE_SELECT + index,
             TouchOption::Create()->ExtendValues(VALUE_KEY + keyId));
  };
  addArrow(x, Canvas::JOYSTICK_INDEX_Left, Canvas::KEYID_LEFT);
  addArrow(x + kRowWidth, Canvas::JOYSTICK_INDEX_Right, Canvas::KEYID_RIGHT);
}

}  // namespace velmo
