// The promotion points that new posts earn. They are booked at once; the rest is only a show.
#include "R/Icon.h"
#include "framework/data/Graph.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/tables/DialogData.h"
#include "park/util/Define.h"
#include "park/util/Random.h"
#include "screens/feed/SubFormSNSWishSub.h"
#include "screens/hud/SubFormToastSub.h"
#include "ui/layout/ElementNode.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/SebImage.h"

namespace merrow {

void SubFormSNSWishSub::UpdatePromotion() {
  const int frame = promoFrame_++;
  if (frame == PROMO_SPAN_IDLE) PayPromotion();
  if (frame == PROMO_SPAN_IDLE + 1) apdat_.PlaySe(Se::Sparkle2);
  if (frame > PROMO_SPAN_IDLE && fluctuation_.Count() > 0) AnimatePromotion();
}

void SubFormSNSWishSub::PayPromotion() {
  constexpr int kToastSpan = 60, kToastFade = 6, kNoFace = -1;
  const int sum = CalcPromotionPoints(reviews_);
  const int gauge = apdat_.GetPromotionGauge();
  fluctuation_.Start({{gauge, gauge + sum}}, PROMO_SPAN_MOVE);
  const auto toast = New<SubFormToastSub>(DialogData::Get(DialogData::ToastPromotionPoint, 0, Concat(newCount_)),
                                          SubFormToastSub::Style::Promotion, kToastSpan, kNoFace, kToastFade);
  PlaceToast(*toast);
  promotionToast_ = toast;
  toast->PassBackOn([weak = WeakRef(this)] {
    if (const auto self = weak.Lock()) self->isBackPassedOn_ = true;
  });
  Push(toast);
  promoNum_ = prevPromoNum_ = apdat_.GetPromotionTicketsStock();
  apdat_.AddPromotionGauge(sum);

  constexpr int kLeastFlight = 20, kScatter = 30, kLeastSpin = 10;
  for (int i = 0; i < newCount_; ++i) {
    points_.Add({.delay_ = i * PROMO_SPAN_MOVE / newCount_,
                 .duration_ = kLeastFlight + math::Random::Rand(kLeastFlight),
                 .startX_ = math::Random::Rand(2 * kScatter) - kScatter,
                 .startY_ = math::Random::Rand(2 * kScatter) - kScatter,
                 .rotSpeed_ = kLeastSpin + math::Random::Rand(kLeastSpin)});
  }
}

// The toast that counts the new posts stands over the window's title and tabs, above the list, so that it covers none
// of the posts that it speaks of; in the middle of the screen it lay over the first of them.
void SubFormSNSWishSub::PlaceToast(SubFormToastSub& toast) const {
  constexpr int kAboveList = 2;
  const std::optional<editor::Rect>& list = At(kListUids[Ordinal(Tab::Timeline)]).Node().bounds;
  if (!list) return;
  // The window lays out its insides from its own corner, and centres itself on the screen.
  const Pos window = MyMath::GetAnchorPos(windowSize_[0], windowSize_[1]);
  toast.StandAbove(window.y + list->y - kAboveList);
}

// The window may still be sliding into place when the toast comes up, so the toast follows it.
void SubFormSNSWishSub::Draw(Graphics& g) {
  SubFormSNSWish::Draw(g);
  if (const Ref<SubFormToastSub> toast = promotionToast_.Lock()) PlaceToast(*toast);
}

void SubFormSNSWishSub::AnimatePromotion() {
  constexpr int kPopScale = 250, kShrinkSpan = 10, kEdging = -50, kFadeStep = 8;
  constexpr int kFull = Define::MAX_PROMOTION_GAUGE;
  promoNumScale_ = Graph::Easing(100, kPopScale, kShrinkSpan, promoNumCount_, kEdging);
  promoNumCount_ = std::max(0, promoNumCount_ - 1);

  fluctuation_.Update();
  const int shown = fluctuation_.CurrentValues().First();
  promoGaugeValue_ = static_cast<float>(shown % kFull) / kFull;
  if (const int tickets = prevPromoNum_ + shown / kFull; tickets != promoNum_) {
    promoNum_ = tickets;
    promoNumCount_ = PROMO_SPAN_NUMSCALE;
    apdat_.PlayJingle(Se::LevelUp1);
  }
  promoButtonAlpha_ = std::min(fluctuation_.Count() * kFadeStep, kOpaque);
  promoButtonVisible_ = fluctuation_.Count() > 0;
  if (!promoButtonVisible_) newCount_ = 0;
}

void SubFormSNSWishSub::OnDrawPlus(const OnDrawData& at) { fluctuation_.DrawPlus(at.g, at.x, at.y, 0); }

void SubFormSNSWishSub::OnDrawPoints(const OnDrawData& at) {
  constexpr int kEdging = 50, kIconMiddle = 8;
  bool hasLanded = false;
  at.g.SetRenderMode();
  for (int i = points_.Count() - 1; i >= 0; --i) {
    const Point& point = points_[i];
    const int frame = promoFrame_ - point.delay_ - PROMO_SPAN_IDLE;
    if (frame < 0 || frame > point.duration_) continue;
    const int x = Graph::Easing(GetGameWidth() / 2 + point.startX_, at.x, point.duration_, frame, kEdging);
    const int y = Graph::Easing(GetGameHeight() / 2 + point.startY_, at.y, point.duration_, frame, kEdging);
    at.g.PushMatrix(Matrix::Rotate(-frame * point.rotSpeed_, kIconMiddle, kIconMiddle));
    const ScopeGuard restore([&] { at.g.PopMatrix(); });
    SebImage::Draw(*AppData::resIcon_(), at.g, x, y, R::Icon::SEB_ICO16X16_MASCOT, 0);
    hasLanded |= frame == point.duration_;
  }
  if (hasLanded) apdat_.PlaySe(Se::SparkleShort);
}

}  // namespace merrow
