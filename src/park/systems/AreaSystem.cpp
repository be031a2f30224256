/*
 * Ties the cells of the map to development areas, opens those areas, and runs the fevers. OnCreate
 * must come first, as it sizes the cell cache that InitAreas walks and fills on a new game or a
 * load. The lookups then read what InitAreas built. Fevers live in the rows of the area table,
 * which is why the functions that start them are static. A promotional fever also sets a flag in
 * the save, which stays until the event for its end clears it.
 */
#include "park/systems/AreaSystem.h"

#include "R/Chara.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "framework/text/Balloon.h"
#include "framework/text/Font.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/systems/WallSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/Data.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/util/Format.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/Time.h"

namespace merrow {
namespace {

// No promotion starts, and no sign stands, later in the day.
constexpr int kLastBusyHour = 15;

// Tries font sizes from 9 down to 5 until the word fits the sign in width and height, and takes 4
// without measuring. A smaller word is moved down to stay near the middle: size 5 adds (9 - 5) / 2
// = 2.
void DrawSignText(Graphics& g, const PointF& guard, const Sprite& sign) {
  constexpr int kLargestFont = 9, kSmallestFont = 4;
  const String text = LT(u"混雑");
  Font font;
  int size = kLargestFont;
  for (; size > kSmallestFont; --size) {
    font.SetSize(size);
    if (font.StringWidth(text) <= sign.W() && font.GetHeight() <= sign.H()) break;
  }

  const auto balloon = New<Balloon>(text, Balloon::COLOR_BLACK);
  balloon->SetSeb(nullptr);
  balloon->SetTail(false);
  balloon->SetFontSize(size);
  balloon->Draw(g, guard.X + 2, guard.Y + sign.TransY() - 1 + (kLargestFont - size) / 2);
}

}  // namespace

void AreaSystem::OnCreate() {
  areaCaches_.Resize(GetMap().Width() * GetMap().Height());
  AddEvent(&AreaSystem::OnHourChanged);
  AddEvent(&AreaSystem::OnFeverDidEnd);
}

// Reads the planned floor of the map data, not what has been developed so far. It adds to the
// dictionaries without clearing them, so it counts on finding them empty.
void AreaSystem::InitAreas() {
  const mapdata::Floor& floor = GetMap().DataMap().GetFloor();
  for (int index = 0; index < areaCaches_.Count(); ++index) {
    const Location cell = GetMap().IndexToLocation(index);
    const mapdata::MapChip* planned = floor.GetMapChip(cell);
    // A cell without a plan belongs to no area.
    if (!planned) continue;
    const AreaId& areaId = planned->GetAreaId();
    if (areaId.IsInfraArea()) AddArea(areaId, cell);
    if (areaId.IsSurroundingArea()) areaIdToSurroundingAreaLocations_.Add(areaId, cell);
  }
}

void AreaSystem::AddArea(const AreaId& areaId, const Location& cell) {
  const InfraAreaId id = areaId.GetInfraAreaId();
  // This is a reference to the dictionary's slot, so the assignment below stores the new area. The
  // first cell of an area creates it, and later cells find it there.
  Ref<Area>& area = infraAreaIdToArea_.GetOrAdd(id);
  if (!area)
    area = New<Area>(Data::Area.FindFirst([&](const AreaData& row) { return row.GetAreaId().GetInfraAreaId() == id; }));
  area->AddLocation(cell);
  // The cache holds plain pointers, and the dictionary owns the areas. An area must not be removed
  // from it while the cache is in use.
  areaCaches_[GetMap().LocationToIndex(cell)] = area.Get();
  // Only a marked cell becomes the centre, so an area without one is later drawn without a guard.
  if (areaId.HasAreaCenterId()) infraAreaIdToCenterLocation_.Set(id, cell);
}

AreaData* AreaSystem::FindAreaData(const Location& cell) const {
  const Area* area = IListExtension::GetValueOrDefault(areaCaches_, GetMap().LocationToIndex(cell));
  return area ? area->GetAreaData() : nullptr;
}

Area* AreaSystem::TryFindInfraAreaByLocation(const Location& cell) const {
  const AreaData* row = FindAreaData(cell);
  return row ? TryFindInfraArea(row->GetAreaId().GetInfraAreaId()) : nullptr;
}

std::optional<Location> AreaSystem::TryFindInfraAreaCenterLocation(InfraAreaId areaId) const {
  const Location* center = infraAreaIdToCenterLocation_.Find(areaId);
  return center ? std::optional(*center) : std::nullopt;
}

// An id that no cell carries counts as not opened.
bool AreaSystem::IsInfraAreaOpened(InfraAreaId areaId) const {
  const Area* area = TryFindInfraArea(areaId);
  return area && area->IsOpened();
}

bool AreaSystem::OpenInfraArea(InfraAreaId areaId) {
  Area* area = TryFindInfraArea(areaId);
  if (!area || area->IsOpened()) return false;
  // The monorail is built as a whole by the map, so its cells are neither developed nor cleared of
  // walls.
  if (Require(area->GetAreaData()).category == AreaData::CATEGORY_MONORAIL) {
    GetMap().BuildMonorail();
  } else {
    for (const Location& cell : area->Locations()) {
      GetMap().ChangeToDevelopedChip(cell);
      GetSystem<WallSystem>().RemoveWall(cell);
    }
  }
  // The area is marked as open once its land is done, and the check at the top then keeps a second
  // call from developing it again.
  area->Open();
  return true;
}

void AreaSystem::OnUpdate(int frameCount) {
  // Fevers run down by the game time that has passed, not by the frame count.
  const int seconds = Apdat().GetAddTime();
  for (AreaData& row : Data::Area) row.UpdateFever(seconds);
}

bool AreaSystem::CanStartFeverAllAreas(int hours, bool isPromotional) {
  // One area that can start is enough; the hours play no part in the answer.
  return Data::Area.Any([&](const AreaData& row) { return row.CanStartFever(isPromotional); });
}

bool AreaSystem::StartFeverAllAreas(int hours, bool isPromotional) {
  if (!CanStartFeverAllAreas(hours, isPromotional)) return false;
  // This calls every row, also one whose CanStartFever said no.
  for (AreaData& row : Data::Area) row.StartFever(hours, isPromotional);
  return true;
}

bool AreaSystem::CanStartPromotionalFever() {
  const int hour = Apdat().GetHour();
  // Both ends count: a promotion can start at 15 but not at 16. The flag keeps a second one from
  // starting while the first runs.
  return hour >= Define::OPENING_TIME && hour <= kLastBusyHour && S::Int(SAVEI_IS_FEVER_BY_PROMOTION) != AppData::YES &&
         Apdat().CheckPromotionTicket();
}

bool AreaSystem::StartPromotionalFever() {
  if (!CanStartPromotionalFever() || !StartFeverAllAreas(Define::PROMOTIONAL_FEVER_TIME, true)) return false;
  // Set only after the fever has started, so a failed attempt does not block the next one.
  S::Int(SAVEI_IS_FEVER_BY_PROMOTION) = AppData::YES;
  return true;
}

void AreaSystem::OnFeverDidEnd(const FeverDidEndEvent& ev) {
  if (!ev.IsPromotional) return;
  // The flag is cleared before the button is refreshed, so that the refresh finds the new state.
  S::Int(SAVEI_IS_FEVER_BY_PROMOTION) = AppData::NO;
  ParkHost::Current().RefreshPromotionButton();
}

void AreaSystem::OnHourChanged(const HourChangedEvent&) {
  // The list of areas in fever is only for the debug log.
  if (!Config::DEBUG) return;
  List<String> names;
  for (const AreaData& row : Data::Area) {
    if (row.IsFever()) names.Add(row.name);
  }
  Log::Print(Concat(u"[フィーバー中のエリア]\n", String::Join(u"\n", names)));
}

// A guard stands in the middle of each busy area, and turns a sign.
void AreaSystem::DrawFeverSigns(Graphics& g) const {
  constexpr SebId kGuard = R::Chara::SEB_KEIBIIN_TURN_SIGN_RIGHT;
  constexpr int kSignLayer = 1;
  if (!ParkHost::Current().IsMainState() || Apdat().GetHour() > kLastBusyHour) return;
  for (const AreaData& row : Data::Area) {
    // An area without a fever and one without a centre both come out empty here, and are passed
    // over.
    const auto center = row.IsFever() ? TryGetAreaCenterLocationByCenterId(row.GetAreaId()) : std::nullopt;
    if (!center) continue;
    const PointF at = MapChip::ToIsometricViewCenter(*center);
    Seb& sheet = *Res::GetSeb(kGuard);
    if (!GetCamera().Contains(at, sheet, Graphics::kTopLeft)) continue;

    const int frames = R::Res::GetMaxFrame(R::Res::CHARA, kGuard);
    // The remainder loops the animation: with 24 frames, frame count 50 shows frame 2. A count of
    // 0 is kept away from the division.
    const int frame = frames == 0 ? Time::FrameCount() : Remainder(Time::FrameCount(), frames);
    // The depth comes from the guard's own spot, so that he sorts among what stands around him.
    g.SetDepth(MapChip::CalcDepth(at));
    ResourceManagerExtension::DrawSebImg(*R::Chara::Res(), g, ToInt(at.X), ToInt(at.Y), kGuard, frame,
                                         R::Chara::IMG_KEIBIIN_00);
    if (!Apdat().IsTopFormGame()) return;
    const Sprite sign = sheet.GetSprite(frame, kSignLayer);
    // In frames where the sign's layer has no picture, the word is left out too.
    if (sign.Kind() != Sprite::TEXID_NONE) DrawSignText(g, at, sign);
  }
}

}  // namespace merrow
