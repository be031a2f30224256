#include "park/systems/PopupSystem.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "R/Chara.h"
#include "R/Uisozai.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/data/Graph.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/text/Language.h"
#include "framework/text/TextLayout.h"
#include "park/components/SavedFields.h"
#include "park/components/ScopedTranslucency.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/tables/CharaData.h"
#include "park/tables/EventCharaData.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/util/StreamUtil2.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kTop = 45;
constexpr int kEdging = 80;
constexpr int kFontSize = 10;
constexpr Size kTextSize{136, 8};
constexpr Point kTextOffset{44, 4};
constexpr int kIconClipX = 20;
// The plate's rim, its outline and the gold inside it, runs unbroken past the portrait, which shows only within it.
constexpr int kPlateRim = 2;
// Between the edge that the notices come in from and the notices at rest: the screen's edge, and the column of point
// stocks down it, whose framed counts read as run into a plate that stands as near as to the edge.
constexpr int kEdgeGap = 4;
constexpr int kColumnGap = 8;
constexpr int kIconX = 30;
// Between the plates of stacked notices, and between a plate and the banner of the park's opening show.
constexpr int kStackGap = 4;
// The plate's looks: the whole plate, whose first columns lie under a camera cut-out at the screen's edge at rest, and
// the same plate without them, which rests whole beside the screen's edge or a column down it. That one's left end,
// rounded over this many columns, closes where the portrait's room begins.
constexpr int kPlateAtTheEdge = 0, kPlateBesideAColumn = 1;
constexpr int kPlateRoundEnd = 7;
// How far a notice shows through: one that has come all the way in shows whole.
constexpr int kWhole = 255;

// Where the feet of a pack's figures go, so that the face shows in the strip.
int IconY(int resId) { return resId == R::Res::COM ? 28 : resId == R::Res::CHARA ? 21 : 0; }

// The strip begins with a margin for a camera cut-out, which otherwise stays off the screen.
int RestX() { return ParkHost::Current().HasSensorHousingOnLeft() ? 0 : -PopupSystem::SENSORHOUSING_WIDTH; }

// Where the notices come in from: the right of a column down the screen's left edge, or the edge itself.
int EdgeX() { return std::max(0, ParkHost::Current().LeftColumnRight()); }

int EdgeGap() { return ParkHost::Current().LeftColumnRight() > 0 ? kColumnGap : kEdgeGap; }

// Whether two areas share a pixel or come nearer than `gap`.
bool ComeNear(const Rect& a, const Rect& b, int gap) {
  return a.Left() < b.Right() + gap && b.Left() < a.Right() + gap && a.Top() < b.Bottom() + gap &&
         b.Top() < a.Bottom() + gap;
}

// One that waits behind the others, not yet begun to come in.
bool WaitsItsTurn(const PopupSystem::Popup& popup) {
  return popup.State == PopupSystem::PopupState::Entering && popup.Frame < 0;
}

// Whether the notice at `index` waits its turn behind an earlier one with the same words.
bool WaitsForItsLike(const List<PopupSystem::Popup>& popups, int index) {
  const PopupSystem::Popup& popup = popups[index];
  return WaitsItsTurn(popup) &&
         std::ranges::any_of(popups.Span().first(static_cast<size_t>(index)), [&](const PopupSystem::Popup& earlier) {
           return earlier.TextLayout->GetText() == popup.TextLayout->GetText();
         });
}

// How far a notice whose place is `x` has come of its way in, from its place before it comes (0) to its place at rest
// (kWhole), along which it also goes back as it leaves.
int WayIn(int x) {
  const int hidden = -PopupSystem::GetPopupWidth(), rest = RestX();
  return std::clamp(Divide((x - hidden) * kWhole, rest - hidden), 0, kWhole);
}

// A notice has no place of its own until its first step: one that came while the map was covered, or after the
// notices had stepped in this frame, still stands at the view's corner, above its top edge, with none of its words
// typed. It is drawn from its first step, when it begins to come in from the edge.
bool HasStepped(const PopupSystem::Popup& popup) {
  return popup.State != PopupSystem::PopupState::Entering || popup.Frame > 0;
}

// What the plate's look covers of its frame.
Rect PlateShown() {
  Rect shown = R::Uisozai::Popup00()->GetBRect(PopupSystem::PlateFrame());
  if (PopupSystem::PlateFrame() == kPlateBesideAColumn) {
    const int leftOut = kIconClipX - kPlateRoundEnd - shown.X;
    shown.X += leftOut;
    shown.Width -= leftOut;
  }
  return shown;
}

PopupSystem& Current() { return World::Current().GetSystem<PopupSystem>(); }

// The game's Japanese words hold kana, and its words in the other languages none.
bool HoldsKana(const String& text) {
  return std::ranges::any_of(text, [](char16_t c) {
    return (c >= u'\u3041' && c <= u'\u30FF') || (c >= u'\u31F0' && c <= u'\u31FF') ||
           (c >= u'\uFF66' && c <= u'\uFF9D');
  });
}

// A notice keeps the words of the run that made it. Words made in another language than this run's are not the
// park's to show: the notice only announced what the park keeps (the wish in its list, the costs in its accounts).
bool IsInThisRunsLanguage(const PopupSystem::Popup& popup) {
  return HoldsKana(popup.TextLayout->GetText()) == Language::Japanese();
}

}  // namespace

Ref<TextLayout> PopupSystem::Popup::CreateTextLayout(const String& text) {
  const auto layout = New<velmo::TextLayout>(true, true);
  layout->SetColor(AppData::ColorBlack);
  layout->SetFontSize(kFontSize);
  layout->SetSize(kTextSize.Width, kTextSize.Height);
  layout->SetAnchor(Graphics::ANCHOR_MIDDLE);
  layout->SetText(text);
  return layout;
}

void PopupSystem::Popup::Serialize(OutputStream& stream) const {
  WriteFields(stream, IconResId, IconSebId, IconImgId, State, Frame);
  StreamUtil::WriteObject(stream, Position);
  StreamUtil::WriteString(stream, TextLayout->GetText());
}

void PopupSystem::Popup::Deserialize(InputStream& stream) {
  ReadFields(stream, IconResId, IconSebId, IconImgId, State, Frame);
  Position = StreamUtil::ReadObject<Point>(stream);
  TextLayout = CreateTextLayout(StreamUtil::ReadString(stream));
  // A notice types its text as it comes in and while it waits, and keeps it whole as it slides out. One that was saved
  // after it came in would otherwise type again from the start, or slide out blank.
  if (State != PopupState::Entering) TextLayout->Flush();
}

void PopupSystem::AddPopup(const String& text, int iconResId, int iconSebId, int iconImgId) {
  // While the map is covered the notices stand still, and all that came meanwhile would slide in together when it shows
  // again, one under another. Of those with the same words, the first says it for all.
  if (!IsDrawn() && std::ranges::any_of(popups_, [&](const Popup& waiting) {
        return waiting.State == PopupState::Entering && waiting.TextLayout->GetText() == text;
      })) {
    return;
  }
  // Behind others, it waits until they have made room.
  const int frame = popups_.IsEmpty() ? 0 : -SLIDE_DOWN_FRAME_LENGTH;
  popups_.Add({iconResId, iconSebId, iconImgId, PopupState::Entering, frame, Point(), Popup::CreateTextLayout(text)});
  slideDownBeforeTheNewest_ = std::exchange(slideDownFrame_, 0);
}

void PopupSystem::AddPopup(const String& text) { Current().AddPopup(text, -1, -1, -1); }

void PopupSystem::AddPopup(const String& text, const CharaData& charaData) {
  Current().AddPopup(text, charaData.res, R::Chara::SEB_WAITING_RIGHT, charaData.imgId);
}

void PopupSystem::AddPopup(const String& text, const EventCharaData& eventCharaData) {
  Current().AddPopup(text, eventCharaData.res, eventCharaData.sebId, eventCharaData.imgId);
}

int PopupSystem::PlateFrame() {
  const bool underACutOut = RestX() == 0 && ParkHost::Current().LeftColumnRight() <= 0;
  return underACutOut ? kPlateAtTheEdge : kPlateBesideAColumn;
}

int PopupSystem::GetPopupWidth() { return R::Uisozai::Popup00()->GetBRect().Width; }

int PopupSystem::GetPopupHeight() { return R::Uisozai::Popup00()->GetBRect().Height; }

void PopupSystem::OnUpdate(int frameCount) {
  if (!ParkHost::Current().IsMainState()) return;
  const int held = HoldBack();
  // The others make room for one as it joins them, not for one held back: those stand still meanwhile.
  if (held > held_) slideDownFrame_ = slideDownBeforeTheNewest_;
  if (held < held_) slideDownFrame_ = 0;
  held_ = held;
  const int height = GetPopupHeight();
  int stacked = popups_.Count() - held;
  for (int i = stacked; i < popups_.Count(); ++i) {
    popups_[i].Frame = -SLIDE_DOWN_FRAME_LENGTH;
    popups_[i].Position = Point(-GetPopupWidth(), kTop);
  }
  for (int i = 0; i < stacked;) {
    const int newerOnes = stacked - 1 - i;
    popups_[i].Position.Y = kTop + height * newerOnes;
    if (newerOnes > 0)
      popups_[i].Position.Y += Graph::Easing(-height, 0, SLIDE_DOWN_FRAME_LENGTH, slideDownFrame_, kEdging);
    if (Slide(popups_[i])) {
      ++i;
    } else {
      popups_.RemoveAt(i);
      --stacked;
    }
  }
  ++slideDownFrame_;
}

// Those held back wait at the end of the list, in the order that they came, so that the first of them to be let go
// joins the stack as its newest, at the top, and the others make room for it as for one just come.
//
// A notice waits its turn while one with the same words is in the stack: the guests whose wishes come together are
// announced one after another, each with its own face, by one plate at a time. Stacked, the five wishes that a talk let
// loose at once stood down half the map.
//
// While the banner of the park's opening show stands in the middle of the view, the stack reaches no lower than the
// places that keep clear of it: the newest notices that have not begun to come in wait, all of their kind, until one
// of those above the banner has left, or the banner has gone. Pushed down under it one by one, the oldest ran over it.
int PopupSystem::HoldBack() {
  std::vector<bool> waits;
  for (int i = 0; i < popups_.Count(); ++i) waits.push_back(WaitsForItsLike(popups_, i));
  int held = static_cast<int>(std::ranges::count(waits, true));
  // The notices stay where they are in the list unless one that waits has a newer one in the stack after it.
  if (!std::ranges::is_partitioned(waits, std::logical_not<>())) {
    List<Popup> waiting;
    for (int i = popups_.Count() - 1; i >= 0; --i) {
      if (waits[static_cast<size_t>(i)]) waiting.Insert(0, popups_.TakeAt(i));
    }
    popups_.AddRange(waiting);
  }

  const Rect banner = ParkHost::Current().OpeningBannerArea();
  if (banner.Width <= 0 || banner.Height <= 0) return held;
  const int height = GetPopupHeight();
  // The places from the top down to the first that comes near the banner; all of them where none does.
  int room = 0;
  for (;; ++room) {
    const Rect place = RestingArea(kTop + height * room);
    if (ComeNear(place, banner, kStackGap)) break;
    if (place.Top() >= banner.Bottom()) return held;
  }
  while (popups_.Count() - held > room && held < popups_.Count() && WaitsItsTurn(popups_[popups_.Count() - 1 - held]))
    ++held;
  return held;
}

bool PopupSystem::Slide(Popup& popup) {
  const auto advance = [&](int length, PopupState next) {
    if (++popup.Frame <= length) return;
    popup.State = next;
    popup.Frame = 0;
  };
  switch (popup.State) {
    case PopupState::Entering:
      if (popup.Frame == 0) Apdat().PlaySe(Se::SatisfactionUp);
      // The words type out from the moment that the plate starts to come in, so that it never slides in blank; one
      // waiting its turn has not started.
      if (popup.Frame >= 0) popup.TextLayout->Frame();
      popup.Position.X = Graph::Easing(-GetPopupWidth(), RestX(), ENTERING_FRAME_LENGTH, popup.Frame, kEdging);
      advance(ENTERING_FRAME_LENGTH, PopupState::Waiting);
      return true;
    case PopupState::Waiting:
      popup.TextLayout->Frame();
      advance(WAITING_FRAME_LENGTH, PopupState::Exiting);
      return true;
    case PopupState::Exiting:
      popup.Position.X = Graph::Easing(RestX(), -GetPopupWidth(), EXITING_FRAME_LENGTH, popup.Frame, kEdging);
      return ++popup.Frame <= EXITING_FRAME_LENGTH;
  }
  return false;
}

bool PopupSystem::IsDrawn() {
  const FormManagerBase* forms = FormManagerBase::TryGetInstance();
  const bool isQuitAsked = forms && forms->CheckShowTerminationDialog();
  return !isQuitAsked && Apdat().IsTopFormGame() && ParkHost::Current().IsMainState();
}

bool PopupSystem::WereShownInTheLastFrame() { return lastShownFrame_ == IApplication::TotalFrames() - 1; }

// Each notice comes in whole, plate, portrait and words together: it slides the last few pixels of its way from the edge
// that notices come in from, the screen's or that of the column of point stocks down it, showing more and more as it
// comes, and goes back so. Sliding all the way from beyond the screen's edge, it was cut by that edge and passed under
// the column, whose stocks then stood across the portraits and words.
void PopupSystem::OnDraw(Graphics& g) {
  if (!IsDrawn()) return;
  const Size view = ParkHost::Current().ParkViewSize();
  g.ClipRect(0, 0, static_cast<float>(view.Width), static_cast<float>(view.Height), true);
  const ScopeGuard unclip([&] { g.PopClip(); });
  if (!popups_.IsEmpty()) lastShownFrame_ = IApplication::TotalFrames();
  for (const Popup& popup : popups_) {
    if (!HasStepped(popup)) continue;
    const int shown = WayIn(popup.Position.X);
    if (shown == 0) continue;
    const ScopedTranslucency fade(g, shown);
    const Point at(DrawnX(popup.Position.X), DrawnY(popup.Position.Y));
    R::Uisozai::Res()->DrawSeb(g, at.X, at.Y, R::Uisozai::SEB_POPUP_00, PlateFrame());
    DrawIcon(g, popup, at);
    popup.TextLayout->Draw(g, static_cast<float>(at.X + kTextOffset.X), static_cast<float>(at.Y + kTextOffset.Y));
  }
}

// A notice at rest stands clear of the edge that notices come in from, with a gap, in the plate's look that rests whole
// there; under a camera cut-out, the whole plate stands at the screen's edge. Only the drawing moves (DrawnX): the
// notices' saved places stay those of the screen without a column.
int PopupSystem::RestShift() {
  if (PlateFrame() == kPlateAtTheEdge) return 0;
  const int restingLeft = RestX() + PlateShown().X;
  return std::max(0, EdgeX() + EdgeGap() - restingLeft);
}

int PopupSystem::DrawnY(int y) {
  const int height = GetPopupHeight();
  return kTop + Divide((y - kTop) * (height + kStackGap), height);
}

int PopupSystem::DrawnX(int x) {
  const int rest = RestX() + RestShift();
  const int run = std::max(0, rest + PlateShown().X - EdgeX());
  return rest - Divide(run * (kWhole - WayIn(x)), kWhole);
}

Rect PopupSystem::RestingArea(int y) {
  const Rect strip = PlateShown();
  const int restingX = RestX() + RestShift();
  const int left = std::max(0, restingX + strip.X);
  return Rect(left, DrawnY(y) + strip.Y, restingX + strip.Right() - left, strip.Height);
}

List<Rect> PopupSystem::CoveredAreas() const {
  List<Rect> areas;
  if (!IsDrawn()) return areas;
  for (const Popup& popup : popups_) {
    // One that waits behind the others has not begun to come in.
    if (WaitsItsTurn(popup)) continue;
    areas.Add(RestingArea(popup.Position.Y));
  }
  return areas;
}

void PopupSystem::DrawIcon(Graphics& g, const Popup& popup, const Point& at) {
  if (popup.IconResId == -1 || popup.IconSebId == -1) return;
  g.ClipRect(static_cast<float>(at.X + kIconClipX), static_cast<float>(at.Y + kPlateRim), POPUP_ICON_WIDTH,
             static_cast<float>(GetPopupHeight() - 2 * kPlateRim), true);
  const ScopeGuard unclip([&] { g.PopClip(); });
  ResourceManagerExtension::DrawSebImg(*AppData::GetResourceManager(popup.IconResId), g, at.X + kIconX,
                                       at.Y + IconY(popup.IconResId), popup.IconSebId, 0, popup.IconImgId);
}

void PopupSystem::Serialize(OutputStream& stream) const {
  StreamUtil2::WriteList(stream, popups_);
  StreamUtil::WriteInt(stream, slideDownFrame_);
}

void PopupSystem::Deserialize(InputStream& stream) {
  popups_ = StreamUtil2::ReadList<Popup>(stream);
  popups_.RemoveAll([](const Popup& popup) { return !IsInThisRunsLanguage(popup); });
  slideDownFrame_ = slideDownBeforeTheNewest_ = StreamUtil::ReadInt(stream);
  held_ = 0;
}

}  // namespace merrow
