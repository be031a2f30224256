#include <algorithm>

#include "R/Com.h"
#include "framework/base/Log.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/util/Sounds.h"
#include "screens/online/ConnectForm.h"
#include "screens/online/FriendForm.h"
#include "screens/online/OnlineLayout.h"
#include "screens/park/GameForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
using namespace online_layout;
namespace {

constexpr int kCenter = kLayoutSize / 2;
constexpr int kRowHeight = 32;
constexpr int kFooterGap = 10;  // between the last row shown and the commands
// The burst of a good-news window, and its sound, in frames of the window.
constexpr int kBurstFrame = 30, kBurstLastFrame = 45, kFramesPerBurstStep = 4;
// An offer's band grows by kBandOpening pixels a frame; then its title strip and its panel slide in to the middle.
constexpr int kBandHeight = 66, kBandOpening = 13;
constexpr int kTitleArrives = 8, kPanelArrives = 16, kSlideFrames = 8, kSlideEdging = 80;
constexpr int kTitleStripWidth = 153, kOfferPanelWidth = 204;

constexpr int kSkyText = Rgb(207, 245, 255);
constexpr int kCommandColor = Rgb(70, 70, 70);
constexpr int kNoteColor = Rgb(181, 181, 186);

Seb& Sheet(int index) { return *FriendForm::resFriend_->seb[index]; }

int Wrapped(int frame, const Seb& sheet) { return sheet.GetMaxFrame() > 0 ? frame % sheet.GetMaxFrame() : frame; }

constexpr int kMinutesPerHour = 60;

// The hours and the minutes of a play time, as the two arguments of a text.
String HoursAndMinutes(int minutes) { return Concat(minutes / kMinutesPerHour, u"\t", minutes % kMinutesPerHour); }

String PlayTime(int minutes) { return LT(u"<0>時間<1>分", HoursAndMinutes(minutes)); }

}  // namespace

std::optional<std::array<int, 4>> FriendForm::DrawRandomFriend(Graphics& g, int center, int top) {
  LoadResource();
  const Ref<Friend> shown = friendData_ ? friendData_->GetRandomFriend() : nullptr;
  if (!resFriend_ || !shown) return std::nullopt;
  g.SetRenderMode(Graphics::OP_ADD, 200, 55);
  DrawGradation(g, center - 74, top + 1, 0, 0, 148, 51, 99, 84, 149, 159, 128, 186);
  g.SetRenderMode();
  g.DrawRect(center - 75, top, 148, 51, Rgb(92, 50, 104));
  g.DrawString(LT(u"<0>さん", shown->name_), center, top + 4, Graphics::ANCHOR_CENTER, COLOR_WHITE);
  g.DrawString(PlayTimeOf(*shown), center, top + 20, Graphics::ANCHOR_CENTER, COLOR_WHITE);
  g.SetColor(Rgb(85, 50, 16));
  g.DrawStringBold(LT(u"申請してみる"), center, top + 37, Rgb(255, 246, 222), Graphics::ANCHOR_CENTER);
  Sheet(RESFRIEND_SEB_STUDENT).Draw(g, center - 71, top + 50, 2);
  Sheet(RESFRIEND_SEB_STUDENT).Draw(g, center + 54, top + 50, 1);
  Sheet(RESFRIEND_SEB_TRIAL).Draw(g, center - 33, top - 11, 0);
  return std::array<int, 4>{center - 75, top, 150, 53};
}

// --- Drawing

void FriendForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  online_layout::CentreLayout(g, *this);
  const ScopeGuard restore([&] { g.SetOrigin(0, 0); });
  try {
    if (th_) {
      ConnectForm::DrawConnect(g, 0, -1, 0);
    } else {
      DrawPanelByType(g);
    }
  } catch (const std::exception& error) {
    if (Config::PRINT) Log::Info(Concat(u"FriendForm type_", type_), error);
  }
}

void FriendForm::DrawPanelByType(Graphics& g) {
  switch (type_) {
    case TYPE_INPUT_NAME:
    case TYPE_RENAME:
      return DrawNameEntry(g);
    case TYPE_SEARCH:
      return DrawSearch(g);
    case TYPE_FRIEND_LIST:
      return DrawList(g);
    case TYPE_APPLY:
      return DrawApply(g);
    case TYPE_APPLY_CONFIRM:
      return DrawApplyConfirm(g);
    case TYPE_APPROVE:
      return DrawApprove(g);
    case TYPE_APPROVE2:
      return DrawApprove2(g);
    case TYPE_REFUSE:
      return DrawRefuse(g, false);
    case TYPE_REFUSE2:
      return DrawRefuse(g, true);
    case TYPE_ERROR_MSG:
      return DrawErrorMsg(g);
    case TYPE_ABOUT_FRIEND:
      return DrawAboutFriend(g);
    case TYPE_PLAY_BONUS1:
    case TYPE_NEW_FRIEND_BONUS1:
      return DrawOffer(g);
    case TYPE_PLAY_BONUS2:
    case TYPE_NEW_FRIEND_BONUS2:
      return DrawReport(g);
    default:
      return;
  }
}

void FriendForm::DrawSky(Graphics& g) {
  FillRect2(g, 12, 60, 216, 128, Rgb(149, 149, 171), Rgb(204, 206, 241));
  DrawGradation(g, 14, 62, 0, 0, 212, 124, 1, 125, 255, 107, 220, 255);
}

void FriendForm::DrawInputBox(Graphics& g, int y, const String& placeholder) {
  FillRect2(g, 36, y, 171, 24, Rgb(184, 184, 184), COLOR_WHITE);
  g.DrawString(text_.IsNullOrEmpty() ? LT(placeholder) : text_, kCenter, y + 6, Graphics::ANCHOR_CENTER,
               Rgb(166, 167, 179));
}

void FriendForm::DrawNameEntry(Graphics& g) {
  const bool first = type_ == TYPE_INPUT_NAME;
  DrawSky(g);
  if (first) g.DrawString(LT(u"ゲームの前に"), kCenter, 70, Graphics::ANCHOR_CENTER, Rgb(164, 168, 178));
  g.DrawString(first ? LT(u"あなたのﾆｯｸﾈｰﾑを入力してね") : LT(u"新しいﾆｯｸﾈｰﾑを入力してね"), kCenter, 88,
               Graphics::ANCHOR_CENTER, kSkyText);
  DrawInputBox(g, 107, u"ここをタッチ");
  GameView::AddTouch(g, GameView::ID_DLGSEL, 36, 107, 171, 24, kSelectValue, TouchOption::Create()->Margin(5, 5, 10, 10));
  g.DrawString(LT(u"※あとで変更できます※"), kCenter, 137, Graphics::ANCHOR_CENTER, kSkyText);
  g.SetColor(kCommandColor);
  const auto ok = DrawCommand(g, LT(u"OK"), kCenter, 163, Graphics::ANCHOR_CENTER, true, 20, select_ == kSecondCommand);
  GameView::AddTouch(g, GameView::ID_DLGSEL, ok[0], ok[1], ok[2], ok[3], kSelectValue + 1,
                     TouchOption::Create()->Margin(40, 40, 10, 20));
  if (first) Sheet(RESFRIEND_SEB_OBJ01).Draw(g, 154, 169, 0);
}

void FriendForm::DrawSearch(Graphics& g) {
  DrawSky(g);
  g.DrawString(LT(u"あなたのIDはこちら(ﾀｯﾁしてね)"), kCenter, 70, Graphics::ANCHOR_CENTER, kSkyText);
  FillRect2(g, 36, 85, 171, 24, Rgb(106, 106, 106), Rgb(152, 152, 152));
  g.DrawString(GroupDigits(friendData_->GetFriendID()), kCenter, 92, Graphics::ANCHOR_CENTER, COLOR_WHITE);
  GameView::AddTouch(g, GameView::ID_DLGSEL, 36, 85, 171, 24, kSelect2Value + 1,
                     TouchOption::Create()->Margin(40, 40, 10, 10));
  g.DrawString(LT(u"検索はこちら"), kCenter, 116, Graphics::ANCHOR_CENTER, kSkyText);
  DrawInputBox(g, 131, u"ここに入力");
  GameView::AddTouch(g, GameView::ID_DLGSEL, 36, 131, 171, 24, kSelectValue, TouchOption::Create()->Margin(5, 5, 20, 5));
  g.SetColor(kCommandColor);
  const auto search =
      DrawCommand(g, LT(u"検索"), kCenter, 163, Graphics::ANCHOR_CENTER, true, 10, select_ == kSecondCommand);
  GameView::AddTouch(g, GameView::ID_DLGSEL, search[0], search[1], search[2], search[3], kSelectValue + 1,
                     TouchOption::Create()->Margin(40, 40, 10, 20));
}

void FriendForm::DrawList(Graphics& g) {
  const Property& save = *friendData_->friSave_;
  const int mine = save.ints[FriendData::FRISAVEI_MINUTE_MY];
  const int pages = Pages();
  const String title = LT(u"<0>  <1>時間 <2>分", Concat(friendData_->GetFriendName(), u"\t", HoursAndMinutes(mine)));
  const Edges box = pages > 1 ? DrawWindow(g, 224, 224, title, 11, 2, 21, WNDFLAG_BOX, page_, pages).box
                              : DrawWindow(g, 224, 224, title, 11, 2, 21, WNDFLAG_BOX).box;
  const TextFormat* font = LF(u"10,,+1");
  g.DrawString(font, LT(u"前回起動時"), box.left + 6, box.top + 5, Graphics::kTopLeft, COLOR_BLACK);
  g.DrawString(font, LT(u"累計"), box.left + 91, box.top + 5, Graphics::kTopLeft, COLOR_BLUE);
  g.DrawString(font, PlayTime(save.ints[FriendData::FRISAVEI_MINUTE_PREVIOUS]), box.right - 5, box.top + 5,
               Graphics::ANCHOR_RIGHT, COLOR_BLUE);
  const List<Ref<Friend>> friends = friendData_->Friends();
  const List<Ref<Friend>> requests = friendData_->Requests();
  const int footer = GetBoxFooterY(box.bottom);
  // The page's rows are more than the window holds: it shows those that fit, and follows the selected one.
  const int listTop = box.top + 20;
  const int shownRows = std::clamp((footer - kFooterGap - listTop) / kRowHeight, 1, FRIEND_LIST_MAX);
  if (select_ < FRIEND_LIST_MAX) listScroll_ = std::clamp(listScroll_, select_ - shownRows + 1, select_);
  listScroll_ = std::clamp(listScroll_, 0, FRIEND_LIST_MAX - shownRows);
  for (int r = listScroll_; r < listScroll_ + shownRows; ++r) {
    const int y = listTop + kRowHeight * (r - listScroll_);
    int friendIndex = -1;
    const Row row = RowAt(r + FRIEND_LIST_MAX * page_, friendIndex);
    if (row == Row::None) continue;
    const bool search = row == Row::Search;
    FillRect2(g, box.left + 3, y, 196, kRowHeight, Rgb(31, 80, 75), search ? Rgb(89, 167, 153) : COLOR_WHITE);
    GameView::AddTouch(g, GameView::ID_DLGSEL, box.left + 3, y, 196, kRowHeight, kSelectValue + r,
                       TouchOption::Create()->Margin(5, 5, 0, 0));
    if (row == Row::Friend) {
      const Friend& shown = *friends[friendIndex];
      g.DrawString(font, LT(u"<0>さん", shown.name_), box.left + 10, y + 10, Graphics::kTopLeft, COLOR_BLACK);
      g.DrawString(font, PlayTime(shown.minute_), box.right - 10, y + 10, Graphics::ANCHOR_RIGHT, COLOR_RED);
    } else if (row == Row::Request && !requests.IsEmpty()) {
      const Friend& first = *requests.First();
      g.DrawString(font, LT(u"<0>さん", first.name_), box.left + 10, y + 2, Graphics::kTopLeft, COLOR_BLACK);
      g.DrawString(font, PlayTime(first.minute_), box.right - 10, y + 2, Graphics::ANCHOR_RIGHT, COLOR_BLACK);
      g.DrawString(font, LT(u"から申請があります。"), box.left + 10, y + 18, Graphics::kTopLeft, COLOR_BLACK);
      if (requests.Count() > 1)
        g.DrawString(font, LT(u"他<0>件", Concat(requests.Count() - 1)), box.right - 10, y + 18, Graphics::ANCHOR_RIGHT,
                     COLOR_BLACK);
    } else if (search) {
      g.DrawString(font, LT(u"フレンドを探す"), kCenter, y + 10, Graphics::ANCHOR_CENTER, COLOR_WHITE);
    }
  }
  g.SetColor(COLOR_BLACK);
  const bool onCommands = select_ == FRIEND_LIST_MAX;
  const auto about = DrawCommand(g, LT(u"ﾌﾚﾝﾄﾞ説明"), box.left + box.Width() / 3 - 16, footer, Graphics::ANCHOR_CENTER,
                                 onCommands && select2_ == 0, 10, onCommands && select2_ == 0);
  GameView::AddTouch(g, GameView::ID_DLGSEL, about[0], about[1], about[2], about[3], kSelectValue + FRIEND_LIST_MAX,
                     TouchOption::Create()->Margin(20, 20, 10, 10));
  const auto tell = DrawCommand(g, LT(u"IDを教える"), box.left + 2 * box.Width() / 3 + 16, footer,
                                Graphics::ANCHOR_CENTER, onCommands && select2_ == 1, 10, onCommands && select2_ == 1);
  GameView::AddTouch(g, GameView::ID_DLGSEL, tell[0], tell[1], tell[2], tell[3], kSelectValue + FRIEND_LIST_MAX + 1,
                     TouchOption::Create()->Margin(20, 20, 10, 10));
}

void FriendForm::DrawTwoCommands(Graphics& g, const Edges& box, const String& first, int firstOffset,
                                 const String& second, int secondOffset) {
  const int y = box.bottom - 19;
  const auto a = DrawCommand(g, first, box.left + box.Width() / 3 + firstOffset, y, Graphics::ANCHOR_CENTER,
                             select_ == kFirstCommand, 1, select_ == kFirstCommand);
  const auto b = DrawCommand(g, second, box.left + 2 * box.Width() / 3 + secondOffset, y, Graphics::ANCHOR_CENTER,
                             select_ == kSecondCommand, 1, select_ == kSecondCommand);
  GameView::AddTouch(g, GameView::ID_DLGSEL, a[0], a[1], a[2], a[3], kSelectValue, TouchOption::Create()->Margin(20, 20, 10, 10));
  GameView::AddTouch(g, GameView::ID_DLGSEL, b[0], b[1], b[2], b[3], kSelectValue + 1,
                     TouchOption::Create()->Margin(20, 20, 10, 10));
}

void FriendForm::DrawApplyConfirm(Graphics& g) {
  const Edges box = DrawWindow(g, 232, 118, LT(u"報告"), 4, 6, 7, WNDFLAG_BOX).box;
  const Friend& target = *friend_;
  g.DrawString(LF(u",,+16"), LT(u"<0>さん", target.name_), kCenter, box.top + 11, Graphics::ANCHOR_CENTER, COLOR_BLACK);
  g.DrawString(LF(u",,-16"), LT(u"に申請しました。"), kCenter, box.top + 27, Graphics::ANCHOR_CENTER, COLOR_BLACK);
  g.DrawString(LT(u"許可されるまでお待ちください"), kCenter, box.top + 46, Graphics::ANCHOR_CENTER, kNoteColor);
  g.SetColor(COLOR_BLACK);
  DrawTwoCommands(g, box, LT(u"友達に知らせよう"), -8, LT(u"閉じる"), 24);
}

void FriendForm::DrawApprove2(Graphics& g) {
  const WindowEdges edges = DrawWindow(g, 212, 132, LT(u"フレンドの承認"), 5, 6, 21, WNDFLAG_BOX);
  const Edges& box = edges.box;
  Sheet(RESFRIEND_SEB_FOUNDATION).Draw(g, box.left + 4, box.top + 6, 0);
  DrawJumpingAssistant(g, box);
  DrawBurst(g, box.left + 46, box.top + 23);
  Sheet(RESFRIEND_SEB_EXCLAMATION_MARK00).Draw(g, box.left + 94, box.top + 13, 0);
  g.DrawString(LT(u"フレンド増加"), box.left + 124, box.top + 19, Graphics::kTopLeft, Rgb(0, 128, 255));
  {
    g.ClipRect(0, box.top + 41, kLayoutSize, std::min(199 - box.top, frame_), true);
    const ScopeGuard popClip([&] { g.PopClip(); });
    TextLayout::Draw(g, LT(u"<co=0070FF><0>さん</co><br>を承認しました。", friend_->name_), box.left + 102,
                     box.top + 41, 100, 30, COLOR_BLACK, 4,
                     Language::Japanese() ? Graphics::ANCHOR_LEFT : Graphics::ANCHOR_CENTER, false);
  }
  if (frame_ >= PLAY_BONUS_END_FRAME && R::Com::Res())
    R::Com::PushBlink()->Draw(g, edges.window.right - 8, edges.window.bottom - 8);
  g.DrawString(LT(u"ｹﾞｰﾑを進めるとﾎﾞｰﾅｽがあるかも"), kCenter, GetBoxFooterY(box.bottom), Graphics::ANCHOR_CENTER,
               COLOR_BLACK);
  GameView::AddTouch(GameView::ID_DLGCMD);
}

// A window about the screen's player, with a line under the name, a note and the two choices.
auto FriendForm::DrawPlayerChoice(Graphics& g, const String& title, const String& detail, const String& note,
                                  const String& first, const String& second) -> Edges {
  const Edges box = DrawWindow(g, 212, 118, title, 5, 6, 7, WNDFLAG_BOX).box;
  Sheet(RESFRIEND_SEB_EXCLAMATION_MARK00).Draw(g, box.left + 13, box.top + 13, 0);
  Sheet(RESFRIEND_SEB_EXCLAMATION_MARK00).Draw(g, box.right - 34, box.top + 13, 0);
  if (!detail.IsNull()) {
    g.DrawString(LT(u"<0>さん", friend_->name_), kCenter, box.top + 11, Graphics::ANCHOR_CENTER, COLOR_BLACK);
    g.DrawString(detail, kCenter, box.top + 27, Graphics::ANCHOR_CENTER, COLOR_BLACK);
  }
  g.DrawString(note, kCenter, box.top + 46, Graphics::ANCHOR_CENTER, kNoteColor);
  g.SetColor(COLOR_BLACK);
  DrawTwoCommands(g, box, first, -16, second, 16);
  return box;
}

String FriendForm::PlayTimeOf(const Friend& player) {
  return LT(u"ﾌﾟﾚｲ <0>時間<1>分", HoursAndMinutes(player.minute_));
}

void FriendForm::DrawRefuse(Graphics& g, bool second) {
  const Friend& target = *friend_;
  const bool removing = second || target.IsFriend();
  const Edges box = DrawPlayerChoice(g, LT(u"確認"), second ? String() : PlayTimeOf(target), LT(u"※相手には通知されません※"),
                                     removing ? LT(u"削除する") : LT(u"拒否する"), LT(u"もどる"));
  if (second) {
    TextLayout::Draw(g, LT(u"<0>さん\nを削除しますか?", target.name_), 30, box.top + 11, 180, 28, Rgb(55, 55, 55), 4,
                     Graphics::kCentered, false);
  }
}

// The player that the search found, or word that nobody has the ID.
void FriendForm::DrawApply(Graphics& g) {
  if (friend_) {
    DrawPlayerChoice(g, LT(u"フレンド申請"), PlayTimeOf(*friend_), LT(u"フレンド申請しますか?"), LT(u"申請する"),
                     LT(u"もどる"));
    return;
  }
  const WindowEdges edges = DrawWindow(g, 212, 118, LT(u"報告"), 5, 6, 7, WNDFLAG_BOX);
  const Edges& box = edges.box;
  Sheet(RESFRIEND_SEB_EXCLAMATION_MARK00).Draw(g, box.left + 13, box.top + 13, 0);
  g.DrawString(LT(u"フレンドが見つかりませんでした。"), kCenter, box.top + 27, Graphics::ANCHOR_CENTER, COLOR_BLACK);
  if (R::Com::Res()) R::Com::PushBlink()->Draw(g, edges.window.right - 11, edges.window.bottom - 11);
  GameView::AddTouch(GameView::ID_DLGCMD);
}

void FriendForm::DrawApprove(Graphics& g) {
  DrawPlayerChoice(g, LT(u"フレンド申請"), LT(u"から申請があります。"), PlayTimeOf(*friend_), LT(u"承認する"),
                   LT(u"拒否する"));
}

void FriendForm::DrawErrorMsg(Graphics& g) {
  const WindowEdges edges = DrawWindow(g, 212, 118, LT(u"報告"), 5, 6, 7, WNDFLAG_BOX);
  const Edges& box = edges.box;
  Sheet(RESFRIEND_SEB_EXCLAMATION_MARK00).Draw(g, box.left + 13, box.top + 13, 0);
  Sheet(RESFRIEND_SEB_EXCLAMATION_MARK00).Draw(g, box.right - 34, box.top + 13, 0);
  if (textLay_) textLay_->Draw(g, box.left + 34, box.top + 8);
  const TextFormat* font = LF(u"10,,+1");
  g.DrawString(font, text_.IsNull() ? String(u"") : text_, kCenter, box.top + 61, Graphics::ANCHOR_CENTER, kNoteColor);
  if (!text2_.IsNullOrEmpty()) g.DrawString(font, text2_, kCenter, box.top + 73, Graphics::ANCHOR_CENTER, kNoteColor);
  if (R::Com::Res()) R::Com::PushBlink()->Draw(g, edges.window.right - 11, edges.window.bottom - 11);
  GameView::AddTouch(GameView::ID_DLGCMD);
}

void FriendForm::DrawAboutFriend(Graphics& g) {
  const Edges box = DrawWindow(g, 224, 173, LT(u"フレンドについて"), 10, 5, 25, WNDFLAG_BOX).box;
  if (textLay_) textLay_->Draw(g, box.left + 2, box.top);
  Seb& left = Sheet(RESFRIEND_SEB_TALK_ASSIST01R);
  Seb& right = Sheet(RESFRIEND_SEB_TALK_ASSIST00D);
  left.Draw(g, box.left + 17, box.bottom - 5, Wrapped(loopCounter_, left));
  right.Draw(g, box.right - 17, box.bottom - 5, Wrapped(loopCounter_, right));
  g.SetColor(COLOR_BLACK);
  DrawCommand(g, LT(u"閉じる"), kCenter, GetBoxFooterY(box.bottom), Graphics::ANCHOR_CENTER, true, 10, true);
  GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

// --- The bonus

void FriendForm::DrawDarkenedPark(Graphics& g) {
  if (!apdat_.save_ || apdat_.save_->ints[SAVEI_QUALITY] == 0) return;
  g.PushOrigin(0, 0);
  g.SetRenderMode(Graphics::OP_ADD, 48, 207);
  g.FillRect(GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H, COLOR_BLACK);
  g.SetRenderMode();
  g.PopOrigin();
}

void FriendForm::DrawJumpingAssistant(Graphics& g, const Edges& box) {
  Seb& jump = Sheet(RESFRIEND_SEB_JUMP_ASSIST01);
  jump.Draw(g, box.left + 46, box.top + 70, Wrapped(frame_ < kBurstFrame ? 0 : frame_, jump));
}

void FriendForm::DrawBurst(Graphics& g, int x, int y) {
  if (frame_ >= kBurstFrame && frame_ <= kBurstLastFrame)
    Sheet(RESFRIEND_SEB_EFFECT00).Draw(g, x, y, (frame_ - kBurstFrame) / kFramesPerBurstStep);
  if (frame_ == kBurstFrame) apdat_.PlaySe(Se::Sparkle);
}

void FriendForm::DrawOffer(Graphics& g) {
  const bool playTime = type_ == TYPE_PLAY_BONUS1;
  DrawDarkenedPark(g);
  g.SetOrigin(0, g.GetOriginY());
  const int c = (kLayoutSize - static_cast<int>(g.GetOriginY())) / 2;
  const int viewW = GameForm::VIEW_W;

  g.SetRenderMode(Graphics::OP_ADD, 192, 63);
  const int h = std::min(kBandOpening * frame_, kBandHeight);
  DrawBonusObi(g, 0, c - h / 2, std::min(viewW, frame_ * ((viewW - 60) / 4)), h, Rgb(241, 178, 50), Rgb(234, 215, 12),
               Rgb(246, 222, 12));
  g.SetRenderMode();
  if (frame_ < kTitleArrives) return;
  const int x1 = Graph::Easing(-kTitleStripWidth, (viewW - kTitleStripWidth) / 2, kSlideFrames, frame_ - kTitleArrives,
                               kSlideEdging);
  FillRect3(g, x1, c - 39, kTitleStripWidth, 19, Rgb(255, 210, 25), Rgb(255, 224, 72), Rgb(255, 250, 226));
  if (playTime) {
    g.DrawString(LF(u"10,,+1"), LT(u"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ(<0>分毎)", Concat(friendData_->PLAY_BONUS_INTERVAL_MINUTE)), x1 + 76,
                 c - 36, Graphics::ANCHOR_CENTER, COLOR_BLACK);
  } else {
    g.DrawString(LT(u"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ"), x1 + 76, c - 36, Graphics::ANCHOR_CENTER, COLOR_BLACK);
  }
  if (frame_ < kPanelArrives) return;
  const int x2 = Graph::Easing(-kOfferPanelWidth, (viewW - kOfferPanelWidth) / 2, kSlideFrames, frame_ - kPanelArrives,
                               kSlideEdging);
  FillRect2(g, x2, c - 16, kOfferPanelWidth, 54, Rgb(7, 56, 158), Rgb(206, 217, 152));
  DrawGradation(g, x2 + 2, c - 14, 0, 0, 200, 50, 114, 142, 176, 80, 86, 155);
  {
    g.ClipRect(x2 + 2, c - 14, 200, 50, true);
    const ScopeGuard popClip([&] { g.PopClip(); });
    const bool clapping = frame_ >= PLAY_BONUS_END_FRAME;
    Seb& left = Sheet(clapping ? RESFRIEND_SEB_CLAP_ASSIST01R : RESFRIEND_SEB_TALK_ASSIST01R);
    Seb& right = Sheet(clapping ? RESFRIEND_SEB_CLAP_ASSIST00D : RESFRIEND_SEB_TALK_ASSIST00D);
    const Seb& counted = Sheet(clapping ? RESFRIEND_SEB_CLAP_ASSIST00R : RESFRIEND_SEB_TALK_ASSIST00R);
    const int frame = Wrapped(clapping ? frame_ - PLAY_BONUS_END_FRAME : frame_, counted);
    left.Draw(g, x2 + 16, c + 41, frame);
    right.Draw(g, x2 + 190, c + 41, frame);
  }
  const int added = friendData_->NewFriends().Count();
  const int diff = friendData_->friSave_->ints[FriendData::FRISAVEI_MINUTE_DIFF];
  if (playTime) {
    TextLayout::Draw(LF(u"10,,+1"), g,
                     LT(u"ﾌﾚﾝﾄﾞから <co=254,233,1><0></co>時間<co=254,233,1><1></co>分 取得",
                        HoursAndMinutes(diff)),
                     x2 + 102, c - 11, COLOR_WHITE, Graphics::ANCHOR_CENTER, false);
  } else {
    TextLayout::Draw(g, LT(u"フレンドが<co=254,233,1><0>人</co>増えました!", Concat(added)), x2 + 102, c - 11, COLOR_WHITE,
                     Graphics::ANCHOR_CENTER, false);
  }
  Sheet(RESFRIEND_SEB_TICKET).Draw(g, x2 + 59, c + 2, 0);
  const int tickets = playTime ? friendData_->GetPlayBonus() : friendData_->PLAY_NEW_FRIEND_BONUS * added;
  DrawNumImage(g, RESFRIEND_SEB_NUM_TICKET, tickets, x2 + 87, c + 5, 0, Graphics::ANCHOR_CENTER);
  Sheet(RESFRIEND_SEB_GET).Draw(g, x2 + 98, c + 4, 0);
  if (playTime && friendData_->GetPlayBonus() >= friendData_->PLAY_BONUS_MAX)
    g.DrawString(LF(u"10,,+1"), LT(u"(最大)"), x2 + 133, c + 5, Graphics::kTopLeft, COLOR_WHITE);
  if (frame_ < PLAY_BONUS_END_FRAME) return;
  g.SetColor(COLOR_WHITE);
  const auto take = DrawCommand(g, LT(u"受け取る"), x2 + 67, c + 21, Graphics::ANCHOR_CENTER, select_ == kFirstCommand,
                                10, select_ == kFirstCommand);
  const auto later = DrawCommand(g, LT(u"また次回"), x2 + 139, c + 21, Graphics::ANCHOR_CENTER,
                                 select_ == kSecondCommand, 10, select_ == kSecondCommand);
  GameView::AddTouch(g, GameView::ID_DLGSEL, take[0], take[1], take[2], take[3], kSelectValue,
                     TouchOption::Create()->Margin(20, 10, 15, 15));
  GameView::AddTouch(g, GameView::ID_DLGSEL, later[0], later[1], later[2], later[3], kSelectValue + 1,
                     TouchOption::Create()->Margin(10, 20, 15, 15));
}

void FriendForm::DrawReport(Graphics& g) {
  const bool playTime = type_ == TYPE_PLAY_BONUS2;
  DrawDarkenedPark(g);
  const WindowEdges edges = DrawWindow(g, 214, 118, LT(u"報告"), 6, 4, 7, WNDFLAG_BOX);
  const Edges& box = edges.box;
  Sheet(RESFRIEND_SEB_FOUNDATION).Draw(g, box.left + 4, box.top + 6, 0);
  DrawJumpingAssistant(g, box);
  Sheet(RESFRIEND_SEB_TICKET).Draw(g, box.left + 14, box.top + 15, 0);
  DrawNumImage(g, RESFRIEND_SEB_NUM_TICKET, playTime ? value1_ : friendData_->PLAY_NEW_FRIEND_BONUS, box.left + 42,
               box.top + 18, 0, Graphics::ANCHOR_CENTER);
  Sheet(RESFRIEND_SEB_GET).Draw(g, box.left + 53, box.top + 18, 0);
  DrawBurst(g, box.left + 22, box.top + 23);
  Sheet(RESFRIEND_SEB_EXCLAMATION_MARK00).Draw(g, box.left + 94, box.top + 13, 0);
  g.DrawString(LF(u"10,,+1"), LT(u"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽGET"), box.left + 120, box.top + 19, Graphics::kTopLeft, COLOR_AQUA);
  {
    g.ClipRect(0, box.top + 41, kLayoutSize, std::min(199 - box.top, frame_), true);
    const ScopeGuard popClip([&] { g.PopClip(); });
    if (playTime) {
      TextLayout::Draw(g, LT(u"<co=0070FF>チケット<0>枚</co><br>入手できました。", Concat(value1_)), box.left + 88,
                       box.top + 41, 120, 30, COLOR_BLACK, 4, Graphics::ANCHOR_CENTER, false);
    } else {
      TextLayout::Draw(g, LT(u"<co=0,128,255><0></co>さんが<br>ﾌﾚﾝﾄﾞになりました!", friend_->name_), box.left + 88,
                       box.top + 41, 120, 30, COLOR_BLACK, 4,
                       Language::Japanese() ? Graphics::ANCHOR_LEFT : Graphics::ANCHOR_CENTER, false);
    }
  }
  if (frame_ >= PLAY_BONUS2_END_FRAME && R::Com::Res())
    R::Com::PushBlink()->Draw(g, edges.window.right - 17, edges.window.bottom - 14);
  GameView::AddTouch(GameView::ID_DLGCMD);
}

}  // namespace merrow
