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
#include "ui/widgets/View.h"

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

// The toast that counts the new posts stands clear of the window, so that it covers neither its title, its tabs nor
// the posts that it speaks of. A wide screen has room right of the window, between the money at the top and Back at
// the foot, for a narrower strip whose text wraps; a tall one has room below the window, above Back, or else above it,
// below the park's figures. Where none is free it stands over the title and tabs, the least of the window to hide.
void SubFormSNSWishSub::PlaceToast(SubFormToastSub& toast) const {
  constexpr int kGap = 3;            // Between the strip and the window.
  constexpr int kBesideWidth = 86;   // Holds "New posts: 10." or seven letters of Japanese on a line,
  constexpr int kBesideHeight = 60;  // and three lines.
  constexpr int kWidth = SubFormToastSub::kStripWidth;
  constexpr int kHeight = 44;        // Two lines, which the full width holds in either language.
  constexpr int kBackBand = 32;      // The foot of a tall screen, where Back stands.
  constexpr int kFiguresBand = 46;   // The top of a tall screen: the clock, the money and the park's figures.
  constexpr int kOverTitle = 2;      // Above the list, in the last resort.
  // The window lays out its insides from its own corner, and centres itself on the screen.
  const Pos window = MyMath::GetAnchorPos(windowSize_[0], windowSize_[1]);
  const int windowRight = window.x + windowSize_[0], windowBottom = window.y + windowSize_[1];

  if (const int besideRoom = View::Width() - windowRight; besideRoom >= kBesideWidth + 2 * kGap) {
    toast.StandIn({windowRight + (besideRoom - kBesideWidth) / 2, (View::Height() - kBesideHeight) / 2, kBesideWidth,
                   kBesideHeight});
    return;
  }
  const int middleX = (View::Width() - kWidth) / 2;
  if (windowBottom + kGap + kHeight <= View::Height() - kBackBand) {
    toast.StandIn({middleX, windowBottom + kGap, kWidth, kHeight});
    return;
  }
  if (window.y - kGap - kHeight >= kFiguresBand) {
    toast.StandIn({middleX, window.y - kGap - kHeight, kWidth, kHeight});
    return;
  }
  const std::optional<editor::Rect>& list = At(kListUids[Ordinal(Tab::Timeline)]).Node().bounds;
  if (!list) return;
  toast.StandIn({middleX, window.y + list->y - kOverTitle - kHeight, kWidth, kHeight});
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
