/*
 * Draws a character as a stack of pictures, one for each filled layer of its current sheet,
 * together with the effects around it. Draw sets the depth and fade first, then paints from back
 * to front: aura, bungee rope, running effect, layers and need icon. The layers come from
 * ImageTable and the picture ids from ImageSlotComponent, joined by slot. NeedIconArea and
 * HeadArea work out where the icon and the head land without drawing them, so a change to how
 * these are drawn must be made there too.
 */
#include "park/components/MultilayerSpriteRendererComponent.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <span>
#include <unordered_map>

#include "R/Charapart.h"
#include "R/Effect.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "framework/graphics/SebData.h"
#include "park/components/Animation.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/CustomerFlags.h"
#include "park/components/DancerComponent.h"
#include "park/components/FloatingTexts.h"
#include "park/components/ImageSlotComponent.h"
#include "park/components/ImageTable.h"
#include "park/components/MascotComponent.h"
#include "park/components/ParentComponent.h"
#include "park/components/ScaleComponent.h"
#include "park/components/ScopedTranslucency.h"
#include "park/components/SpeedComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/VehicleComponent.h"
#include "park/components/WorkerComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/systems/VehicleSystem.h"
#include "park/systems/WorkerSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/VehicleData.h"
#include "park/util/Lib.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {

namespace {

constexpr float kSeasonDancerDepth = 10;
// A greater depth is nearer the viewer, so a mascot with a house is set back.
constexpr float kHouseMascotDepth = -10;
// A character shrinks towards its feet.
constexpr PointF kScalePivot{8, 35};

// How far a rider is lifted in front of the track or the ride around it.
float RiderDepth(const SpriteComponent& sprite) {
  switch (AnimationOf(sprite.SebId())) {
    case Animation::RidingWaterSlider:
      // The slider lifts its rider on the sheet's first frame only.
      return sprite.Frame() == 0 ? 10 : 0;
    case Animation::RidingSkyCycle:
      return 10;
    case Animation::RidingCoffeeCup:
    case Animation::SwimRing:
    case Animation::RidingTurning0:
    case Animation::RidingTurning1:
    case Animation::RidingTurning2:
      return 20;
    case Animation::Gondola:
      return 130;
    default:
      return 0;
  }
}

// Riders of one car lie one above another by their seats: a seat lower on the ground, nearer the viewer, in front.
// The spread stays within the step of depth between the car and its riders.
float SeatDepth(const PointF& rider, const PointF& car) {
  constexpr float kDepthPerPixel = 0.02f;
  constexpr float kMostAside = 0.45f;
  // A rider 10 pixels lower than the car gets 0.2, and one 30 pixels lower gets 0.45 instead of
  // 0.6. With the 1 that CalcDepth adds, riders stay between 0.55 and 1.45 above the car's own
  // depth and extra depth, so none slips behind it.
  return std::clamp((rider.Y - car.Y) * kDepthPerPixel, -kMostAside, kMostAside);
}

// The order of the icons is their priority: a guest who is both hungry and tired shows hunger, as
// the first flag found wins.
std::optional<int> NeedIconOf(const CustomerComponent& customer) {
  static constexpr std::pair<CustomerFlags, SebId> kIcons[] = {
      {CustomerFlags::IsHungry, R::Effect::SEB_HUNGRY_00},       {CustomerFlags::IsThirsty, R::Effect::SEB_THIRSTY_00},
      {CustomerFlags::IsTired, R::Effect::SEB_TIRED_00},         {CustomerFlags::IsToilet, R::Effect::SEB_TOILET_00},
      {CustomerFlags::IsSick, R::Effect::SEB_MOTIONSICKNESS_00}, {CustomerFlags::IsHappy, R::Effect::SEB_SUPER_FUN_00},
      {CustomerFlags::OnGround, R::Effect::SEB_TIRED_00},
  };
  for (const auto& [flag, sheet] : kIcons) {
    if (customer.HasFlag(flag)) return sheet.index;
  }
  return std::nullopt;
}

bool HasNightLight(const World& world, int vehicleImgId) {
  const VehicleData* vehicle = world.GetSystem<VehicleSystem>().ImgIdToVehicleData(vehicleImgId);
  // A picture that belongs to no vehicle has no light.
  return vehicle && vehicle->Check(VehicleData::FLAG_NIGHT_LIGHT);
}

// The lights come on during the first hour of the night.
int NightLightAlpha() {
  // Counts from the start of the night; DrawLayers asks for it only after IsNight has held.
  const int sinceDusk = AppData::GetInstance().GetTime() - Lib::ConvertHourToTime(AppData::HOUR_NIGHT);
  return Graph::Easing(0, SpriteComponent::kOpaque, Lib::ConvertHourToTime(1), sinceDusk, 0);
}

}  // namespace

bool MultilayerSpriteRendererComponent::IsSeen() const {
  return Require<SpriteComponent>().Alpha() >= 1 && GetEntity().Visible();
}

// Draw and both area methods share this test, so an area is given only for a character that is
// drawn.
bool MultilayerSpriteRendererComponent::IsDrawn() const {
  return IsSeen() && GetEntity().IsInCamera() && ParkHost::Current().ShowsCharacters();
}

// Only a guest on foot shows a need.
std::optional<int> MultilayerSpriteRendererComponent::DrawnNeedIcon() const {
  const auto* customer = GetComponent<CustomerComponent>();
  return customer && !customer->OnVehicle() ? NeedIconOf(*customer) : std::nullopt;
}

std::optional<RectangleF> MultilayerSpriteRendererComponent::NeedIconArea() const {
  const auto icon = IsDrawn() ? DrawnNeedIcon() : std::nullopt;
  if (!icon) return std::nullopt;
  // Drawn in the layer of the guest's facing (DrawCustomerEffect): the bubble stands behind the head, to one side.
  const Seb& sheet = *R::Effect::Res()->seb[*icon];
  // Must be the frame that DrawCustomerEffect draws, so both take it from EffectFrame.
  const int frame = EffectFrame(*icon, Require<CustomerComponent>());
  const Rect pixels = sheet.GetPixelRect(frame), layer = sheet.GetBRect(frame, Dir().Value());
  const float x = X(), y = Y() - H();
  // The area is the overlap of the frame's pixels and the facing's layer: the greater of the left
  // and top edges, the smaller of the right and bottom ones.
  return RectangleF{x + static_cast<float>(std::max(pixels.X, layer.X)), y + static_cast<float>(std::max(pixels.Y, layer.Y)),
                    x + static_cast<float>(std::min(pixels.Right(), layer.Right())),
                    y + static_cast<float>(std::min(pixels.Bottom(), layer.Bottom()))};
}

namespace {

// The rectangle of a layer's cut that its opaque pixels reach, from the cut's top left corner, turned as the cut is
// drawn: a figure's cell leaves room about it. Each is found once and kept while its picture lives, so that a picture
// let go and another made at its address is not taken for it.
std::optional<Rect> OpaqueBoundsOf(const Ref<Image>& image, const Sprite& cut) {
  // Pixels less than about half opaque count as clear, so a soft edge does not widen the bounds.
  constexpr unsigned kClearBelow = 128;
  // One picture can hold many cuts, so the cut's place and size are part of the key. So is
  // mirroring, because the kept bounds are already turned.
  struct Key {
    const Image* image;
    int u, v, width, height;
    bool mirrored;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      size_t hash = std::hash<const void*>()(key.image);
      for (const int part : {key.u, key.v, key.width, key.height, key.mirrored ? 1 : 0})
        hash = hash * 1'000'003 ^ std::hash<int>()(part);
      return hash;
    }
  };
  struct Kept {
    WeakRef<Image> image;
    std::optional<Rect> bounds;
  };
  static std::mutex guard;
  static std::unordered_map<Key, Kept, KeyHash> kept;
  const Key key{image.Get(), cut.U(), cut.V(), cut.W(), cut.H(), cut.ReverseU() != 0};
  // The map is common to all characters. The lock is held through the scan as well, because entry
  // refers into the map until the result is stored.
  const std::scoped_lock lock(guard);
  Kept& entry = kept[key];
  // A new entry holds no picture and the caller passes only a loaded one, so the two differ and
  // the scan below runs.
  if (entry.image.Get() == image.Get()) return entry.bounds;
  // The bounds start inside out. If no pixel is opaque, left stays at the width and right at 0, so
  // no rectangle is made; that empty answer is kept too.
  int left = key.width, top = key.height, right = 0, bottom = 0;
  for (int y = 0; y < key.height; ++y) {
    for (int x = 0; x < key.width; ++x) {
      // The top byte is the alpha. The cast to unsigned keeps the shift from dragging the sign
      // along.
      if (static_cast<unsigned>(image->GetARGBPixel(key.u + x, key.v + y)) >> 24 < kClearBelow) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  std::optional<Rect> bounds;
  // Mirroring swaps the margins: in a cut 32 wide with opaque columns 4 to 19, right is 20, so the
  // turned left edge is 32 - 20 = 12 and the width stays 16.
  if (left < right) bounds = Rect(key.mirrored ? key.width - right : left, top, right - left, bottom - top);
  entry = {WeakRef<Image>(image), bounds};
  return bounds;
}

}  // namespace

std::optional<RectangleF> MultilayerSpriteRendererComponent::HeadArea() const {
  if (!IsDrawn()) return std::nullopt;
  const auto& sprite = Require<SpriteComponent>();
  const auto& images = Require<ImageSlotComponent>();
  Seb& sheet = *R::PackageAt(sprite.ResId())->seb[sprite.SebId()];
  // A sheet without a frame count would mean a division by zero, so its frame is taken as it is.
  // With 4 frames, frame 7 becomes 3.
  const int frame = sheet.GetMaxFrame() == 0 ? sprite.Frame() : sprite.Frame() % sheet.GetMaxFrame();
  const std::span<const ImageTable::Layer> layers = ImageTable::GetLayers(sprite.SebId(), Dir());
  // The body with the hair and face, and a hat on it, as DrawLayers draws them.
  std::optional<Rect> figure;
  // The index serves both the table and the sheet, so the loop stops at the shorter of the two.
  for (int i = 0; i < std::ssize(layers) && i < sheet.GetLayersNum(); ++i) {
    if (layers[i].slot != ImageSlotId::Body && layers[i].slot != ImageSlotId::Headgear) continue;
    const int imgId = images.Item(layers[i].slot);
    const Sprite cut = sheet.GetSprite(frame, i);
    if (imgId == ImageSlotComponent::kNoImage || cut.Kind() == Sprite::TEXID_NONE) continue;
    const ResourceManager& pictures = *R::PackageAt(Ordinal(layers[i].pack));
    // The id is checked against the package before it is used as an index, and a picture that is
    // not loaded is passed over.
    if (imgId < 0 || imgId >= pictures.img.Length() || !pictures.img[imgId]) continue;
    const std::optional<Rect> shown = OpaqueBoundsOf(pictures.img[imgId], cut);
    if (!shown) continue;
    // The opaque bounds count from the cut's corner; adding the cut's offset puts all layers in
    // the sheet's coordinates, where they can be enclosed together.
    const Rect placed(shown->X + cut.X(), shown->Y + cut.Y(), shown->Width, shown->Height);
    figure = figure ? Enclose(*figure, placed) : placed;
  }
  if (!figure) return std::nullopt;
  // Drawn from its top left corner at the point over the ground; the head is the upper half of the figure.
  const float left = X() + static_cast<float>(figure->X), top = Y() - H() + static_cast<float>(figure->Y);
  return RectangleF{left, top, left + static_cast<float>(figure->Width),
                    top + static_cast<float>(figure->Height) / 2};
}

void MultilayerSpriteRendererComponent::Draw(Graphics& g) {
  if (!IsDrawn()) return;
  const auto& sprite = Require<SpriteComponent>();

  g.SetDepth(CalcDepth());
  const ScopedTranslucency fade(g, sprite.Alpha());
  const auto* customer = GetComponent<CustomerComponent>();
  // The aura and the rope come before the scale is pushed, so they keep their full size whatever
  // the character's scale.
  if (HasComponent<WorkerComponent>() && WorkerSystem::IsSpeedingUp()) DrawAura(g);
  if (customer) DrawBungeeRope(g, *customer);

  const auto* scale = GetComponent<ScaleComponent>();
  if (scale) g.PushMatrix(Matrix::Scale(scale->Value(), scale->Value(), kScalePivot.X, kScalePivot.Y));
  // Pops the matrix when Draw is left, and only if one was pushed.
  const ScopeGuard unscale([&] {
    if (scale) g.PopMatrix();
  });
  const bool onFoot = customer && !customer->OnVehicle();
  if (onFoot && Require<SpeedComponent>().HasModifier(ModifierType::Staff)) {
    DrawCustomerEffect(g, R::Effect::SEB_RUNNING_EFFECT_00, *customer);
  }
  DrawLayers(g);
  const auto icon = DrawnNeedIcon();
  // An icon exists only for a customer, so the pointer is not null here.
  if (icon && FloatingTexts::IsShown(g, *this)) DrawCustomerEffect(g, *icon, *customer);
}

int MultilayerSpriteRendererComponent::EffectFrame(int sebId, const CustomerComponent& customer) const {
  const int frames = R::Res::GetMaxFrame(R::Res::EFFECT, sebId);
  // A sheet with no frame count takes the raw counter, which avoids a remainder by zero.
  return frames == 0 ? customer.LoopCounter() : Remainder(customer.LoopCounter(), frames);
}

void MultilayerSpriteRendererComponent::DrawCustomerEffect(Graphics& g, int sebId, const CustomerComponent& customer) {
  R::Effect::Res()->DrawSeb(g, X(), Y() - H(), sebId, EffectFrame(sebId, customer), Dir());
}

float MultilayerSpriteRendererComponent::CalcDepth() const {
  if (const auto* parent = GetComponent<ParentComponent>(); parent && IsAlive(parent->Value())) {
    // A rider of a living vehicle takes its depth from the car alone; none of the adjustments
    // further down apply.
    if (const auto* vehicle = parent->Value()->GetComponent<VehicleComponent>()) {
      return parent->Value()->GetDepth() + vehicle->GetVehicleData().extraDepth + 1 +
             SeatDepth(Position(), parent->Value()->Position());
    }
  }
  const Location cell = MapChip::ToCellLocation(Position());
  const Entity* building = GetMap().GetBuilding(cell);
  // On a cell with a building, the building's own chip cell decides the depth, so a character
  // anywhere on a large building sorts by the same cell.
  float depth = GetEntity().GetDepth(building ? ChipCellOf(*building) : cell);
  if (const auto* customer = GetComponent<CustomerComponent>(); customer && customer->OnVehicle()) {
    depth += RiderDepth(Require<SpriteComponent>());
  }
  if (const auto* dancer = GetComponent<DancerComponent>(); dancer && dancer->IsSeasonEvent())
    depth += kSeasonDancerDepth;
  if (const auto* mascot = GetComponent<MascotComponent>(); mascot && mascot->House()) depth += kHouseMascotDepth;
  return depth;
}

void MultilayerSpriteRendererComponent::DrawAura(Graphics& g) {
  // The frame comes from the common frame count, so the auras of all workers run in step.
  R::Effect::Res()->DrawSeb(g, X(), Y() - H(), R::Effect::SEB_AURA, Time::FrameCount());
}

void MultilayerSpriteRendererComponent::DrawBungeeRope(Graphics& g, const CustomerComponent& customer) {
  constexpr int kRopeWidth = 2;
  const ChipData* place = Data::Chip.Find(customer.StayingChipDataId());
  if (!place || place->type != ChipType::BungeeJump) return;
  const EntityTask& tasks = TasksOf(GetEntity());
  if (tasks.FirstId() != TaskId::ID_STAY) return;
  // The value is read as the height of the rope's top only for a stay task at a bungee place, so
  // the tests above must come first.
  const float top = tasks.First()->I[0];
  if (top - H() <= 0) return;
  // A strip one pixel high is stretched from the top down to the jumper: with the top at 60 and
  // the jumper at 20, the rope is 40 long.
  g.DrawScaledImage(Res::GetImage(R::Charapart::IMG_BUNGEE_01), X() - 1, Y() - top - 2, kRopeWidth, top - H(), 0, 0,
                    kRopeWidth, 1);
}

void MultilayerSpriteRendererComponent::DrawLayers(Graphics& g) {
  const auto& sprite = Require<SpriteComponent>();
  const auto& images = Require<ImageSlotComponent>();
  ResourceManager& sheets = *R::PackageAt(sprite.ResId());
  const std::span<const ImageTable::Layer> layers = ImageTable::GetLayers(sprite.SebId(), Dir());
  for (int i = 0; i < std::ssize(layers); ++i) {
    const int imgId = images.Item(layers[i].slot);
    // An empty slot is skipped without moving the others up, since i must remain the sheet's own
    // layer number.
    if (imgId == ImageSlotComponent::kNoImage) continue;
    // Takes the package as an argument so that the night picture is drawn with the same id, frame
    // and layer as the day one.
    const auto drawFrom = [&](Pack pack) {
      ResourceManagerExtension::RenderSeb(sheets, g, Position(), sprite.SebId(), sprite.Frame(), imgId, i, 100,
                                          Graphics::kTopLeft, Ordinal(pack));
    };
    drawFrom(layers[i].pack);
    if (layers[i].pack == Pack::VEHICLE && AppData::GetInstance().IsNight() && HasNightLight(GetWorld(), imgId)) {
      // The light goes over the vehicle just drawn and is never more opaque than the sprite: with
      // the light at 200 and the sprite at 100, it is drawn at 100.
      const ScopedTranslucency fade(g, std::min(NightLightAlpha(), sprite.Alpha()));
      drawFrom(Pack::VEHICLE_NIGHT);
    }
  }
}

}  // namespace merrow
