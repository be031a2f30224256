/*
 * Draws the friend form as a whole and the card that presents a random player, with the play-time
 * texts they need. Draw centres the origin, then shows either the connecting indicator or the
 * layout made by Init, depending on th_.
 */
#include "framework/base/Log.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Seb.h"
#include "screens/online/ConnectForm.h"
#include "screens/online/FriendForm.h"
#include "screens/online/OnlineLayout.h"

namespace merrow {
namespace {

// The random player's card: its frame and the two students at its foot, from the card's top middle.
constexpr int kCardHalf = 75, kCardWidth = 148, kCardHeight = 51, kCardTouchWidth = 150, kCardTouchHeight = 53;
constexpr int kCardMix = 200, kCardKept = 55;
constexpr int kMinutesPerHour = 60;

}  // namespace

// The tab separates the arguments for <0> and <1>: 135 minutes give "2", a tab and "15".
String FriendForm::HoursAndMinutes(int minutes) {
  return Concat(minutes / kMinutesPerHour, u"\t", minutes % kMinutesPerHour);
}

String FriendForm::PlayTimeOf(const Friend& player) {
  return LT(u"ﾌﾟﾚｲ <0>時間<1>分", HoursAndMinutes(player.minute_));
}

// Returns the card's touch area as x, y, width and height, slightly larger than its frame. The
// caller gets none before Init has set friendData_, as well as without the pack or a player.
std::optional<std::array<int, 4>> FriendForm::DrawRandomFriend(Graphics& g, int center, int top) {
  LoadResource();
  const Ref<Friend> shown = friendData_ ? friendData_->GetRandomFriend() : nullptr;
  if (!resFriend_ || !shown) return std::nullopt;
  g.SetRenderMode(Graphics::OP_ADD, kCardMix, kCardKept);
  DrawGradation(g, center - kCardHalf + 1, top + 1, 0, 0, kCardWidth, kCardHeight, 99, 84, 149, 159, 128, 186);
  // Ends the blending, so that the frame and the texts are drawn plainly.
  g.SetRenderMode();
  g.DrawRect(center - kCardHalf, top, kCardWidth, kCardHeight, Rgb(92, 50, 104));
  g.DrawString(LT(u"<0>さん", shown->name_), center, top + 4, Graphics::ANCHOR_CENTER, COLOR_WHITE);
  g.DrawString(PlayTimeOf(*shown), center, top + 20, Graphics::ANCHOR_CENTER, COLOR_WHITE);
  g.SetColor(Rgb(85, 50, 16));
  g.DrawStringBold(LT(u"申請してみる"), center, top + 37, Rgb(255, 246, 222), Graphics::ANCHOR_CENTER);
  Seb& student = *resFriend_->seb[RESFRIEND_SEB_STUDENT];
  student.Draw(g, center - 71, top + 50, 2);
  student.Draw(g, center + 54, top + 50, 1);
  resFriend_->seb[RESFRIEND_SEB_TRIAL]->Draw(g, center - 33, top - 11, 0);
  return std::array<int, 4>{center - kCardHalf, top, kCardTouchWidth, kCardTouchHeight};
}

// --- Drawing

// What each type shows is FriendFormLayout's; while a worker runs, only the connecting indicator.
void FriendForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  online_layout::CentreLayout(g, *this);
  // Declared before the drawing, so the origin returns to the corner even when the drawing throws.
  const ScopeGuard restore([&] { g.SetOrigin(0, 0); });
  try {
    if (th_) {
      ConnectForm::DrawConnect(g, 0, -1, 0);
    } else if (layout_) {
      layout_->Draw(g);
    }
  } catch (const std::exception& error) {
    // A drawing error ends this form's frame and goes no further.
    if (Config::PRINT) Log::Info(Concat(u"FriendForm type_", type_), error);
  }
}

}  // namespace merrow
