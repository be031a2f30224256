#include "screens/company/SubFormBalanceReportSub.h"

#include "framework/app/Canvas.h"
#include "framework/app/TouchEvent.h"
#include "framework/data/Graph.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/tables/PointData.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/FormUtil.h"
#include "ui/widgets/MyMath.h"

namespace merrow {
namespace {

constexpr int kLeastSalesTop = 10000;
constexpr int kLeastCustomerTop = 10;
constexpr int kHurriedSteps = 4;

constexpr int kTodayBar = Rgb(45, 27, 255);
constexpr int kEarlierBar = Rgb(24, 156, 221);
constexpr int kTodayPoint = Rgb(255, 27, 45);
constexpr int kEarlierPoint = Rgb(221, 80, 120);

constexpr int64_t kTenThousand = 10'000, kMillion = 1'000'000, kHundredMillion = 100'000'000;

// The longer the number, the less of it fits beside the axis: in full, then in ten thousands, then in the language's
// next unit.
String ScaleLabel(int64_t top, const String& inFull, const String& inTenThousands, const String& inLargeUnit) {
  constexpr int kLongestInFull = 5;
  const int longestInTenThousands = AppData::IsEnglish() ? 6 : 7;
  const int length = Concat(top).Length();
  if (length <= kLongestInFull) return inFull;
  return length <= longestInTenThousands ? inTenThousands : inLargeUnit;
}

// English counts in millions. Japanese counts up to 9,999 ten thousands, and then in hundred millions.
String InLargeUnit(int64_t top, const String& millions, const String& tenThousands, const String& hundredMillions) {
  if (AppData::IsEnglish()) return LT(millions, top / kMillion);
  return top < kHundredMillion ? LT(tenThousands, top / kTenThousand) : LT(hundredMillions, top / kHundredMillion);
}

// Dollars are a hundredth of the yen: whole up to five figures, then in thousands, then in millions.
String LargeSales(int64_t top) {
  constexpr int64_t kYenPerDollar = 100, kThousand = 1'000, kLeastInThousands = 100'000;
  if (!ShowsDollars()) return InLargeUnit(top, u"<0>百万円", u"<0>万円", u"<0>億円");
  const int64_t dollars = top / kYenPerDollar;
  if (dollars < kLeastInThousands) return YEN(top);
  return dollars < kMillion ? Concat(u"$", dollars / kThousand, u"k") : Concat(u"$", dollars / kMillion, u"M");
}

int Grown(int value, int frame, int wait, int span) {
  constexpr int kEdging = 10;
  return static_cast<int>(
      Graph::Easing(int64_t{0}, int64_t{value}, int64_t{span}, int64_t{std::max(0, frame - wait)}, kEdging));
}

int HeightOf(int64_t value, int64_t top, int fullHeight) { return static_cast<int>(value * fullHeight / top); }

}  // namespace

int64_t SubFormBalanceReportSub::DecideTopValue(int64_t value, int64_t minimum) {
  int64_t unit = 1;
  while (value / unit >= 10) unit *= 10;
  return std::max((value + unit - 1) / unit * unit, minimum);
}

void SubFormBalanceReportSub::FirstUpdate() {
  year_ = apdat_.GetYear();
  seasonFrame_ = apdat_.GetSeason();
  ReadHistory();
  salesScale_ = ScaleLabel(salesTop_, YEN(salesTop_), TenThousandsYEN(salesTop_ / kTenThousand, u"<0>万円"),
                           LargeSales(salesTop_));
  customerScale_ = ScaleLabel(customerTop_, LT(u"<0>人", Comma(customerTop_)), LT(u"<0>万人", customerTop_ / kTenThousand),
                              InLargeUnit(customerTop_, u"<0>百万人", u"<0>万人", u"<0>億人"));
  // English has no counter word to follow the visitors' figure as "人" does, so the axis names its guests under it.
  customerUnit_ = AppData::IsEnglish() ? LT(u"入場者数") : String(u"");

  for (int i = 0; i <= currentIndex_; ++i) {
    columns_[i] = {.barColor = i == currentIndex_ ? kTodayBar : kEarlierBar,
                   .seasonFrame = (seasonFrame_ - (currentIndex_ - i) + DATA_MAX) % AppData::SEASON_END,
                   .hasSeason = true};
  }
  for (const PointType type : {PointType::Point1, PointType::Point2, PointType::Point3, PointType::Point4}) {
    const PointData& points = Require(PointData::GetPointDataByType(type));
    pointNums_.Add(points.DailyTotal);
    newRecordVisibles_.Add(points.IsDailyRecord);
  }
}

void SubFormBalanceReportSub::ReadHistory() {
  const Array<int64_t> sales = BalanceRecordManager::GetDailySales();
  const Array<int> visitors = BalanceRecordManager::GetDailyVisitors();
  for (int i = 0; i < DATA_MAX; ++i) {
    salesRecords_[i] = static_cast<int>(std::min<int64_t>(sales[i], INT32_MAX));
    customerRecords_[i] = visitors[i];
  }
  currentIndex_ = BalanceRecordManager::GetLatestDayIndex();
  salesTop_ = DecideTopValue(std::ranges::max(salesRecords_), kLeastSalesTop);
  customerTop_ = DecideTopValue(std::ranges::max(customerRecords_), kLeastCustomerTop);
}

bool SubFormBalanceReportSub::Update() {
  if (!std::exchange(isFirstUpdated_, true)) FirstUpdate();
  // Once the graphs stand, the way on shows as it does on the summary's pages before this one.
  if (IsAnimationOver()) defaultSoftId2_ = SOFT::NEXT;
  if (canvas_.CheckKeyPulse(Canvas::KEY_SELECT) && IsAnimationOver()) {
    canExit_ = true;
    if (InputKey(kWindowKey)) return true;
  }
  Animate();
  return SubFormBalanceReport::Update();
}

void SubFormBalanceReportSub::Animate() {
  for (int steps = isTouch_ ? kHurriedSteps : 1; steps > 0; --steps) {
    ++phaseCnt_;
    if (phaseCnt_ == BARGRAPH_WAIT || phaseCnt_ == LINEGRAPH_WAIT) apdat_.PlaySe(Se::Idea);
  }

  sales_ = Grown(salesRecords_[currentIndex_], phaseCnt_, BARGRAPH_WAIT, BARGRAPH_SPAN);
  customerNum_ = Grown(customerRecords_[currentIndex_], phaseCnt_, LINEGRAPH_WAIT, LINEGRAPH_SPAN);
  for (int i = 0; i <= currentIndex_; ++i) {
    const bool isToday = i == currentIndex_;
    columns_[i].barHeight = HeightOf(isToday ? sales_ : salesRecords_[i], salesTop_, BARGRAPH_HEIGHT);
    pointValues_[i] = HeightOf(isToday ? customerNum_ : customerRecords_[i], customerTop_, LINEGRAPH_HEIGHT);
  }
}

void SubFormBalanceReportSub::Draw(Graphics& g) {
  if (isFirstUpdated_ && IsTopForm()) SubFormBalanceReport::Draw(g);
}

// Each day's point stands just right of its bar, a pixel clear of it and further from the next, so that a point never
// lands on a bar's top and hides part of it, as one drawn over the middle of its bar did where the two figures met.
// The lines that join the points run behind the bars they cross; today's point is joined once it has come to rest.
Point SubFormBalanceReportSub::PointOf(const OnDrawData& at, int column) const {
  return {at.x + kPointX + column * kColumnStep, at.y - pointValues_[column]};
}

void SubFormBalanceReportSub::OnDrawLineGraphLines(const OnDrawData& at) {
  for (int i = 1; i <= currentIndex_; ++i) {
    const bool isToday = i == currentIndex_;
    if (isToday && !IsAnimationOver()) continue;
    const Point from = PointOf(at, i - 1), to = PointOf(at, i);
    at.g.SetColor(isToday ? kTodayPoint : kEarlierPoint);
    at.g.DrawLine(to.X, to.Y, from.X, from.Y);
  }
}

void SubFormBalanceReportSub::OnDrawLineGraph(const OnDrawData& at) {
  constexpr int kVertices = 32;
  for (int i = 0; i <= currentIndex_; ++i) {
    const Point point = PointOf(at, i);
    at.g.SetColor(i == currentIndex_ ? kTodayPoint : kEarlierPoint);
    MyMath::DrawCircle(at.g, point.X, point.Y, kPointRadius, kVertices, 0);
    // A tool that reads the screen sees the point as the square about it.
    TellDrawnBox(at.g, DrawnBox::Kind::Fill, String(), static_cast<float>(point.X - kPointRadius),
                 static_cast<float>(point.Y - kPointRadius), 2 * kPointRadius, 2 * kPointRadius);
  }
}

bool SubFormBalanceReportSub::OnTouchEvent(TouchEvent& e) {
  canExit_ |= e.type == TouchEvent::TYPE_DOWN && IsAnimationOver();
  FormUtil::UpdateTouchState(e, kWindowKey, [this](bool isDown) { isTouch_ = isDown; });
  return SubFormBalanceReport::OnTouchEvent(e);
}

bool SubFormBalanceReportSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  // Next moves on as a tap on the window does; it shows only once the animation is over.
  const bool isNext = key == Key::ID::SOFT2 && softId2_ == SOFT::NEXT;
  if (isNext) key = kWindowKey;
  canExit_ |= (key == Key::ID::BACK || isNext) && IsAnimationOver();
  if (!canExit_ || (key != kWindowKey && key != Key::ID::BACK)) return SubFormBalanceReport::OnTouch(key);
  // One press is one step, though a key may come both as itself and as the Next it stands for.
  const int frame = FormManager::GetInstance().LoopCounter();
  if (std::exchange(lastStepFrame_, frame) == frame) return false;

  if (phase_ == Phase::Points) {
    apdat_.PlaySe(Se::Cancel);
    return true;
  }
  apdat_.PlaySe(Se::Door);
  phase_ = Phase::Points;
  GotoTimeLineFrame(Points);
  return false;
}

}  // namespace merrow
