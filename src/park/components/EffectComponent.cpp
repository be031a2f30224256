#include "park/components/EffectComponent.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "R/Effect.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "framework/app/IApplication.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/SebData.h"
#include "park/components/AnimationComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/EffectType.h"
#include "park/components/FloatingTexts.h"
#include "park/components/MultilayerSpriteRendererComponent.h"
#include "park/components/ParentComponent.h"
#include "park/components/RigidbodyComponent.h"
#include "park/components/SavedFields.h"
#include "park/components/ScopedTranslucency.h"
#include "park/components/SpriteComponent.h"
#include "park/components/SpriteRendererComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/util/Format.h"
#include "park/util/Random.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/EntityFactory.h"
#include "park/world/ScopedDrawing.h"

namespace merrow {

void EffectComponent::Update() {
  if (const auto* parent = GetComponent<ParentComponent>()) {
    if (IsAlive(parent->Value())) {
      SetPosition(parent->Value()->Position() + trackOffset_);
    } else if (endProcess_ == EffectEndProcess::DestroyEntityIfParentDestroyed) {
      return GetEntity().Destroy();
    }
  }
  if (type_ == EffectType::Firework && Require<RigidbodyComponent>().VH() <= 0) return Burst();

  frame_ = NextFrame(frame_);
  if (frame_ < life_) return;
  if (endProcess_ == EffectEndProcess::RemoveComponent) {
    GetEntity().RemoveComponent<EffectComponent>();
  } else if (endProcess_ == EffectEndProcess::DestroyEntity) {
    GetEntity().Destroy();
  }
}

void EffectComponent::Burst() {
  constexpr int kRareBurstRate = 1;
  const int imgId = Random::Hits(kRareBurstRate) ? R::Effect::IMG_HANABI_02.index
                                                 : Random::Rand(R::Effect::IMG_HANABI_00, R::Effect::IMG_HANABI_01);
  EntityFactory::CreateSebEffect(Position(), R::Res::EFFECT, R::Effect::SEB_HANABI_00, imgId, true);
  GetEntity().Destroy();
}

void EffectComponent::DrawOver(Ref<Entity> person, const PointF& offset) {
  drawnOver_ = std::move(person);
  drawnOffset_ = offset;
}

PointF EffectComponent::DrawnPosition() const {
  return drawnOver_ ? drawnOver_->Position() + drawnOffset_ : Position();
}

const Entity* EffectComponent::Owner() const {
  const auto* parent = GetComponent<ParentComponent>();
  return parent ? parent->Value().Get() : drawnOver_.Get();
}

int EffectComponent::DrawnAlpha(int alpha) const {
  const Entity* owner = Owner();
  const auto* sprite = IsAlive(owner) ? owner->GetComponent<SpriteComponent>() : nullptr;
  return AlphaOverTheMap(DrawnPosition(), sprite ? std::min(alpha, sprite->Alpha()) : alpha);
}

bool EffectComponent::IsSeen() const {
  const bool showsPeople = ParkHost::Current().ShowsCharacters();
  const auto* parent = GetComponent<ParentComponent>();
  if (const Entity* owner = Owner(); owner || parent) {
    if (!IsAlive(owner) || !owner->Visible()) return false;
    if (const auto* sprite = owner->GetComponent<SpriteComponent>(); sprite && sprite->Alpha() < 1) return false;
    if (owner->HasComponent<MultilayerSpriteRendererComponent>() && !showsPeople) return false;
  }
  return showsPeople || !IsMoodIcon();
}

bool EffectComponent::IsMoodIcon() const {
  const auto* sprite = GetComponent<SpriteComponent>();
  return sprite && sprite->ResId() == R::Icon::kId &&
         (sprite->SebId() == R::Icon::SEB_ICO16X16_EMOTION || sprite->SebId() == R::Icon::SEB_ICO16X16_RETURN_REASON);
}

std::optional<RectangleF> EffectComponent::MoodArea() const {
  if (!IsMoodIcon() || !IsSeen()) return std::nullopt;
  // A face that pops in grows from the point it is anchored at, up to three times its size for a favourite mood.
  return SpriteRendererComponent::SpriteArea(GetEntity(), DrawnPosition());
}

bool EffectComponent::PlaysOnItsOwn() const {
  return type_ == EffectType::Default && endProcess_ == EffectEndProcess::DestroyEntity && !Owner() &&
         !HasComponent<ParentComponent>() && HasComponent<AnimationComponent>() && HasComponent<SpriteComponent>();
}

bool EffectComponent::IsFirework() const {
  if (type_ == EffectType::Firework) return true;
  const auto* sprite = GetComponent<SpriteComponent>();
  return type_ == EffectType::Default && sprite && sprite->ResId() == R::Effect::kId &&
         sprite->SebId() == R::Effect::SEB_HANABI_00;
}

int EffectComponent::StandingFrames() const {
  if (!PlaysOnItsOwn() || frame_ != lastDrawnFrame_) return 0;
  return IApplication::TotalFrames() - stillSince_;
}

int EffectComponent::DrawnSheetFrame() const {
  const auto& sprite = Require<SpriteComponent>();
  const int standing = StandingFrames();
  if (standing == 0) return sprite.Frame();
  const int frames = R::Res::GetMaxFrame(sprite.ResId(), sprite.SebId());
  return std::min(sprite.Frame() + standing, std::max(frames - 1, 0));
}

namespace {

// Where a burst made at `at` opens over the whole of its sheet, in map pixels, as its frames are drawn.
RectangleF BurstArea(const PointF& at, int anchor) {
  const ResourceManager& sheets = *R::Effect::Res();
  const int x = ToInt(at.X), y = ToInt(at.Y - at.H);
  std::optional<Rect> area;
  for (int frame = 0; frame < R::Res::GetMaxFrame(R::Effect::kId, R::Effect::SEB_HANABI_00); ++frame) {
    const std::optional<Rect> drawn =
        ResourceManagerExtension::SebDrawnArea(sheets, x, y, R::Effect::SEB_HANABI_00, frame, anchor);
    if (drawn) area = area ? Enclose(*area, *drawn) : *drawn;
  }
  if (!area) return {at.X, at.Y - at.H, at.X, at.Y - at.H};
  return {static_cast<float>(area->Left()), static_cast<float>(area->Top()), static_cast<float>(area->Right()),
          static_cast<float>(area->Bottom())};
}

bool Meet(const RectangleF& a, const RectangleF& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

float EffectComponent::SkyDrop(const PointF& at) const {
  // Room kept between a burst and the top of the view or a bar over it, in map pixels.
  constexpr float kSkyRoom = 2;
  // A bar whose foot lies within this share of the view from its top stands across the sky: the clock, the counts and
  // the money. The buttons down the sides do not.
  constexpr float kTopShare = 1.0f / 3;
  if (!IsFirework()) return 0;
  const Camera& camera = GetCamera();
  const RectangleF view = FloatingTexts::ViewOnMap(camera);
  if (at.X < view.left || at.X > view.right || at.Y < view.top || at.Y > view.bottom) return 0;

  const RectangleF burst = BurstArea(at, Require<SpriteComponent>().Anchor());
  const float skyTop = view.top + (view.bottom - view.top) * kTopShare;
  std::vector<RectangleF> bars;
  for (const RectangleF& band : FloatingTexts::BandsOnMap(camera)) {
    if (band.bottom <= skyTop) bars.push_back(band);
  }
  float drop = std::max(0.0f, view.top + kSkyRoom - burst.top);
  // Each bar met moves the burst down past its foot, which may bring it onto another bar below that.
  for (size_t passes = 0; passes <= bars.size(); ++passes) {
    const RectangleF dropped{burst.left, burst.top + drop, burst.right, burst.bottom + drop};
    const auto met = std::ranges::find_if(bars, [&](const RectangleF& bar) { return Meet(dropped, bar); });
    if (met == bars.end()) break;
    drop = met->bottom + kSkyRoom - burst.top;
  }
  // One launched just under the top bursts lower than it flew, over its own spot, rather than cut.
  return std::max(drop, 0.0f);
}

void EffectComponent::NoteDrawnStep() {
  if (frame_ == lastDrawnFrame_) return;
  lastDrawnFrame_ = frame_;
  stillSince_ = IApplication::TotalFrames();
}

std::optional<int> EffectComponent::LeavesStandingAt() const {
  if (type_ != EffectType::Money && type_ != EffectType::Text && !PlaysOnItsOwn()) return std::nullopt;
  // Until it has been drawn at this step, it has not stood.
  if (frame_ != lastDrawnFrame_) return std::nullopt;
  return stillSince_ + life_ - frame_;
}

bool EffectComponent::HasOutstayed() const {
  if (hasGone_) return true;
  const std::optional<int> leaves = LeavesStandingAt();
  return leaves && IApplication::TotalFrames() >= *leaves;
}

void EffectComponent::OnDynamicRender(Graphics& g) {
  if (ParkHost::Current().ParkState() == ParkHost::STATE_HEAT_MAP || !IsSeen()) return;
  // A puff made while the park stands still has not had its first step, and plays from the frame that it is drawn in.
  if (frame_ < 0 && !PlaysOnItsOwn()) return;
  NoteDrawnStep();
  // Once it has gone it stays gone, also when the park runs on before its life is over.
  hasGone_ = HasOutstayed();
  if (hasGone_) return;
  if (type_ == EffectType::Money) DrawMoney(g);
  if (type_ == EffectType::Text) DrawText(g);
}

namespace {

constexpr int kMoneyWidth = 48, kMoneyHeight = 10;
constexpr int kNormalScale = 100;

// How wide DrawMoney draws an amount's figures at a scale, the comma's own room included. The width follows from the
// sheet of figures, the amount, the scale and the currency and language that write the amount, and is kept by those:
// the money over the map is placed afresh in every drawing, and writing and measuring its figures each time is dear,
// while a day's sales come to a few amounts at a few zooms.
int MoneyFiguresWidth(int amount, int scale) {
  ResourceManager& figures = *R::Num::Res();
  struct Key {
    const ResourceManager* figures;
    int amount, scale;
    bool dollars, japanese;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      size_t hash = std::hash<const void*>()(key.figures);
      for (const int part : {key.amount, key.scale, key.dollars ? 1 : 0, key.japanese ? 1 : 0})
        hash = hash * 1'000'003 ^ std::hash<int>()(part);
      return hash;
    }
  };
  // Past this many, the widths kept are let go and measured again as they are asked for.
  constexpr size_t kMostKept = 256;
  static std::mutex guard;
  static std::unordered_map<Key, int, KeyHash> kept;
  const Key key{&figures, amount, scale, ShowsDollars(), Jp()};
  const std::scoped_lock lock(guard);
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  if (kept.size() >= kMostKept) kept.clear();
  const int width = AppData::MeasureNumImage(figures, YEN(amount), R::Num::SEB_NUM_8X10, 0, AppData::NO, scale);
  kept.emplace(key, width);
  return width;
}

}  // namespace

int EffectComponent::MoneyScale() const {
  // At the normal zoom and nearer, the figures are drawn at their own size. Zoomed out, as a tall window shows the
  // park, they keep the size that they have on the screen at the normal zoom: drawn at their own size on the map,
  // they shrank with it to figures five pixels high that no one could read.
  const int zoom = std::max(1, GetCamera().Scale());
  return zoom >= kNormalScale ? kNormalScale : (kNormalScale * kNormalScale + zoom - 1) / zoom;
}

PointF EffectComponent::MoneyTop() const {
  constexpr int kRiseSteps = 6;
  return {X(), Y() - H() + Graph::Easing(-2, -10, kRiseSteps, frame_, 80), 0};
}

std::optional<RectangleF> EffectComponent::DrawnArea() const {
  if (frame_ < 0 || ParkHost::Current().ParkState() == ParkHost::STATE_HEAT_MAP || !IsSeen() || HasOutstayed())
    return std::nullopt;
  if (type_ == EffectType::Money) {
    const PointF top = MoneyTop();
    // As wide as DrawMoney draws the figures, the comma's own room included, so that one brought in from a side of the
    // view keeps its last figure.
    const int scale = MoneyScale();
    const float halfWidth = static_cast<float>(MoneyFiguresWidth(option1_, scale)) / 2;
    // The figures hang from their point, centred across it (DrawMoney).
    return RectangleF{top.X - halfWidth, top.Y, top.X + halfWidth,
                      top.Y + static_cast<float>(kMoneyHeight * scale) / kNormalScale};
  }
  if (type_ == EffectType::Text) {
    const auto& sprite = Require<SpriteComponent>();
    const ResourceManager& sheets = *R::Effect::Res();
    const float y = TextTop();
    const auto [left, top] =
        sheets.GetSebAnchorPosition(X(), y, sprite.SebId(), sprite.Frame(), Graphics::ANCHOR_CENTER);
    const Rect words = sheets.seb[sprite.SebId()]->GetPixelRect(sprite.Frame());
    return RectangleF{left + static_cast<float>(words.X), top + static_cast<float>(words.Y),
                      left + static_cast<float>(words.Right()), top + static_cast<float>(words.Bottom())};
  }
  return std::nullopt;
}

void EffectComponent::DrawMoney(Graphics& g) {
  if (!FloatingTexts::IsShown(g, *this)) return;
  const FloatingTexts::Shift shift = FloatingTexts::ShiftOf(g, *this);
  const float x = MoneyTop().X + shift.right, y = MoneyTop().Y - shift.lift;
  const int scale = MoneyScale();
  const int width = kMoneyWidth * scale / kNormalScale, height = kMoneyHeight * scale / kNormalScale;
  if (!GetCamera().Contains(x - static_cast<float>(width) / 2, y, width, height)) return;
  // Over every building and person, as the balloons are: a guest, a fence or a rope in front of the stall would hide
  // part of the figures, and a sign half hidden reads as another one ("x150").
  const ScopedTopLayer overTheMap(g);
  g.SetDepth(GetEntity().GetDepth() + kOverlayDepth);
  const ScopedTranslucency fade(g, DrawnAlpha(SpriteComponent::kOpaque));
  ResourceManagerExtension::DrawNum(*R::Num::Res(), g, YEN(option1_), ToInt(x), ToInt(y), R::Num::SEB_NUM_8X10,
                                    R::Num::IMG_NUM_8X10_B, Graphics::ANCHOR_CENTER, 0, scale, 0, /*sign=*/false);
}

float EffectComponent::TextTop() const {
  constexpr int kRise = 9;
  return Y() - H() + Graph::Easing(0, -kRise, life_, frame_, -80);
}

void EffectComponent::DrawText(Graphics& g) {
  constexpr int kWidth = 36, kHeight = 20;
  if (!FloatingTexts::IsShown(g, *this)) return;
  const FloatingTexts::Shift shift = FloatingTexts::ShiftOf(g, *this);
  const float x = X() + shift.right, y = TextTop() - shift.lift;
  if (!GetCamera().Contains(x - kWidth / 2, y, kWidth, kHeight)) return;
  const ScopedTopLayer overTheMap(g);
  g.SetDepth(GetEntity().GetDepth() + kOverlayDepth);
  const auto& sprite = Require<SpriteComponent>();
  const ScopedTranslucency fade(g, DrawnAlpha(Graph::Easing(SpriteComponent::kOpaque, 0, life_, frame_, 0)));
  R::Effect::Res()->DrawSebAnchor(g, x, y, sprite.SebId(), sprite.Frame(), Graphics::ANCHOR_CENTER);
}

void EffectComponent::Serialize(OutputStream& stream) const {
  WriteFields(stream, type_, life_, frame_, option1_, option2_, endProcess_, trackOffset_);
}

void EffectComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, type_, life_, frame_, option1_, option2_, endProcess_, trackOffset_);
}

}  // namespace merrow
