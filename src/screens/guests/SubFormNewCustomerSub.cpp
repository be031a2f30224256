/*
 * Runs the show from one counter, frameCnt_, cut into turns of GUEST_INTERVAL frames, one for each
 * visitor in charas_. The constructors fill that list, and FirstUpdate closes the form if it is
 * empty. Advance then moves the counter through Step, which fires the sounds and messages, while
 * OnDrawChara works out positions and balloons from the same counter. A held touch speeds the
 * counter up and, once the last visitor has walked off, ends the show.
 */
#include "screens/guests/SubFormNewCustomerSub.h"

#include "R/Chara.h"
#include "framework/data/Graph.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "ui/forms/FormUtil.h"
#include "ui/widgets/SebImage.h"

namespace merrow {
namespace {

using Show = SubFormNewCustomerSub;

constexpr int kHurriedSteps = 4;
constexpr int kMessageHeight = 50;
constexpr int kMessageSpan = 30;
// The next turn takes over after 127 frames, so t gets as far as 195 in the last turn alone.
constexpr int kMessageCleared = Show::GUEST_SPAN + 30;
constexpr int kBalloonHeight = 28;

// How far right of the middle a visitor is, `t` frames into its turn.
int WalkOffset(int t) {
  constexpr int kDistance = 110, kEdging = 30;
  constexpr int kLeaves = Show::APPEAR_SPAN + Show::STAY_SPAN;
  // From 110 to 0 in frames 0 to 49, still until 134, then off towards -110 from 135.
  if (t < Show::APPEAR_SPAN) return Graph::Easing(kDistance, 0, Show::APPEAR_SPAN, t, kEdging);
  return t < kLeaves ? 0 : Graph::Easing(0, -kDistance, Show::DISAPPEAR_SPAN, t - kLeaves, -kEdging);
}

}  // namespace

SubFormNewCustomerSub::SubFormNewCustomerSub(int charaDataId) {
  if (charaDataId >= 0) {
    charas_.Add(&Data::Chara[charaDataId]);
    return;
  }
  for (CharaData& chara : Data::Chara) {
    // The flag is cleared as it is read, so a request is announced once; a reviewer fails the
    // first test and keeps its flag.
    if (!chara.IsReviewer() && std::exchange(chara.RequestNewCustomer, false)) charas_.Add(&chara);
  }
}

SubFormNewCustomerSub::SubFormNewCustomerSub(const List<int>& charaDataIds) {
  for (const int id : charaDataIds) charas_.Add(&Data::Chara[id]);
}

void SubFormNewCustomerSub::FirstUpdate() {
  if (charas_.IsEmpty()) {
    Close();
  } else {
    prevBgmId_ = apdat_.GetPlayingBgm();
  }
}

void SubFormNewCustomerSub::Advance() {
  if (!isBgmPlayed_ && !apdat_.GetJingle()) {
    apdat_.PlayBgm(Bgm::Event);
    isBgmPlayed_ = true;
  }

  nextVisible_ = isFixed_;
  walkFrame_ = NextCount(walkFrame_);
  // Hurrying repeats single steps instead of adding four, as Step compares t with exact frames and
  // a jump could miss a sound or a message.
  for (int steps = isTouch_ ? kHurriedSteps : 1; steps > 0; --steps) Step();
  isFixed_ = frameCnt_ >= LastTurnStart() + GUEST_FIXED;

  if (isTouch_ && frameCnt_ >= LastTurnStart() + GUEST_SPAN) {
    apdat_.PlaySe(Se::Cancel);
    Close();
  }
}

void SubFormNewCustomerSub::Step() {
  // The last turn has no end: with two visitors, frame 300 still belongs to turn 1, at t 173.
  const int turn = std::min(frameCnt_ / GUEST_INTERVAL, charas_.Count() - 1);
  const int t = frameCnt_ - turn * GUEST_INTERVAL;
  if (t == 0) message_ = DialogData::Get(DialogData::NewCustomerText, 0, charas_[turn]->NameInSentence());
  if (t == GUEST_FIXED) apdat_.PlaySe(Se::Idea);
  if (t == kMessageCleared) message_ = u" ";
  messageHeight_ = Graph::Easing(0, kMessageHeight, kMessageSpan, t, 0);
  ++frameCnt_;
}

void SubFormNewCustomerSub::OnDrawChara(const OnDrawData& at) {
  // Two visitors can be on stage: at frame 140 visitor 0 is walking off at t 140 while visitor 1
  // comes in at t 13.
  for (int turn = 0; turn < charas_.Count(); ++turn) {
    const int t = frameCnt_ - turn * GUEST_INTERVAL;
    if (t < 0 || t >= GUEST_SPAN) continue;

    const CharaData& chara = *charas_[turn];
    const int x = at.x + WalkOffset(t);
    at.g.SetRenderMode(Graphics::OP_ADD, kOpaque);
    editor::ResourceManagerExtension::DrawSebImg(
        *AppData::resChara_(), at.g, x, at.y, R::Chara::SEB_SUBFORM_WALKING_RIGHT, walkFrame_,
        {.imgId = chara.imgId, .layer = 0, .flipMode = Graphics::FLIP_HORIZONTAL});
    at.g.SetRenderMode();
    // From t 135 the visitor is moving again, so the balloon travels with it for its last 15
    // frames.
    if (t >= GUEST_FIXED && t < GUEST_FIXED + FUKIDASHI_SPAN) DrawBalloon(at.g, x, at.y - kBalloonHeight, chara);
  }
}

void SubFormNewCustomerSub::DrawBalloon(Graphics& g, int x, int y, const CharaData& chara) {
  constexpr int kThaiMargin = 3;
  const String line = chara.IsFan ? LT(u"ファンです") : chara.explain;
  if (line.IsNullOrEmpty()) return;
  balloon_.SetText(line);
  balloon_.Update();
  balloon_.Draw(g, x, y, BottomCenter, {.bottom = TH() ? kThaiMargin : 0});
}

bool SubFormNewCustomerSub::OnTouchEvent(TouchEvent& e) {
  FormUtil::UpdateTouchState(e, Key::ID::_0, [this](bool isDown) {
    isTouch_ = isDown;
    canExit_ |= isDown && isFixed_;
  });
  return SubFormNewCustomer::OnTouchEvent(e);
}

bool SubFormNewCustomerSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key) || !isFixed_) return false;
  // Enter leaves as Back does, for a player at a keyboard.
  const bool leaves = key == Key::ID::BACK || key == Key::ID::SELECT || (key == Key::ID::_0 && canExit_);
  if (leaves) apdat_.PlaySe(Se::Cancel);
  return leaves;
}

void SubFormNewCustomerSub::OnFinish() {
  if (prevBgmId_) apdat_.PlayBgm(*prevBgmId_);
}

}  // namespace merrow
