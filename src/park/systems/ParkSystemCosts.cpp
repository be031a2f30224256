/*
 * Works out what the park pays each day for upkeep and labor, and takes it from the money.
 * PayDailyCosts asks the two totals for their sums, books them separately and announces them
 * together. Each total walks through the entities and tables concerned and collects the amounts in
 * a bill, which also builds the debug log. The sections of the upkeep skip what another section
 * charges, so a kind moved between them has to be changed in both places.
 */
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "park/components/AttractionComponent.h"
#include "park/components/CharacterComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/MascotComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/systems/GoodsSystem.h"
#include "park/systems/ParadeSetting.h"
#include "park/systems/ParkSystem.h"
#include "park/systems/PopupSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EventCharaData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MascotData.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/ShowData.h"
#include "park/tables/StaffData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/util/Format.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// Adds up costs, and lists them in the log of a debug build.
class Bill {
 public:
  explicit Bill(const String& title) { report_.Append(title); }

  void Section(const String& heading) { report_.Append(heading); }
  void Add(const String& name, int amount, const String& note = u"") {
    // Amounts below 1 are left out of the list but still go into the total, so the filter does not
    // alter the sum.
    if (amount >= 1) Itemize(name, amount, note);
    total_ += amount;
  }
  // Lists it even when it costs nothing.
  void AddAlways(const String& name, int amount) {
    Itemize(name, amount, u"");
    total_ += amount;
  }
  // Leaves the bill as it is. The total is the same whether or not debugging is on.
  int64_t Close() const {
    if (Config::DEBUG) Log::Print(Concat(report_.View(), u"  合計\n    ", total_, u"円"));
    return total_;
  }

 private:
  void Itemize(const String& name, int amount, const String& note) {
    // Skipping this outside debug builds avoids putting together text that nobody prints.
    if (Config::DEBUG) report_.Append(Concat(u"    ", name, u"  ", amount, u"円", note, u"\n"));
  }

  StringBuilder report_;
  int64_t total_ = 0;
};

// A zone that sells is charged as its shop.
int CalcZoneUpkeep(const Map& map, const ChipData& zone) {
  const Entity* shop = nullptr;
  if (zone.type == ChipType::SouvenirZone) shop = FacilityData::GetSouvenirShopEntity();
  if (zone.type == ChipType::RestaurantZone) {
    shop = map.EnumerateChipEntitiesByType(zone.type)
               .Find([](const Ref<Entity>& chip) { return chip->HasComponent<GoodsSlotComponent>(); })
               .Get();
  }
  return shop ? GoodsSystem::CalcUpkeep(*shop) : zone.CalcUpkeep();
}

}  // namespace

void ParkSystem::PayDailyCosts() {
  // Both sums are fixed before any money is taken.
  const int64_t upkeep = CalcTotalUpkeep();
  const int64_t labor = CalcTotalLaborCost();
  // Two bookings keep the record types apart, and a zero cost makes no booking. With an upkeep of
  // 300 and labor of 200, the records show 300 and 200 while the popup says 500.
  if (upkeep >= 1) Apdat().SubMoney(upkeep, RecordType::Upkeep);
  if (labor >= 1) Apdat().SubMoney(labor, RecordType::LaborCost);
  if (upkeep + labor >= 1) {
    PopupSystem::AddPopup(LT(u"維持費が<0>ひかれました", YEN(upkeep + labor)),
                          Data::EventChara[Define::EVENT_CHARA_ID_ASSISTANT]);
  }
}

// Changes nothing in the park, so it can be asked for at any time. Only the result of
// PayDailyCosts is charged.
int64_t ParkSystem::CalcTotalUpkeep() const {
  Bill bill(u"[維持費]\n");
  bill.Section(u"  ｱﾄﾗｸｼｮﾝ\n");
  for (const Ref<Entity>& attraction : GetEntities(EntityType::Attraction)) {
    const ChipData& chip = attraction->Require<AttractionComponent>().GetChipData();
    // An attraction that belongs to a zone is left to the zone section below.
    if (!chip.GetZoneData()) bill.Add(chip.Name(), chip.CalcUpkeep());
  }

  bill.Section(u"  ｿﾞｰﾝ\n");
  for (const Ref<Entity>& zone : GetEntities(EntityType::Zone)) {
    const ChipData& chip = zone->Require<ZoneComponent>().GetChipData();
    bill.AddAlways(chip.Name(), CalcZoneUpkeep(GetMap(), chip));
  }

  bill.Section(u"  施設\n");
  for (const Entity* mapChip : GetEntityManager().PeekEntities(EntityType::MapChip)) {
    const ChipData& chip = ChipRowOf(*mapChip);
    // Attractions and zones are charged above and the parade below. Without this test their chips
    // would be charged again for every cell.
    if (chip.GetAttractionData() || chip.GetZoneData() || chip.IsParade()) continue;
    bill.Add(chip.Name(), GoodsSystem::CalcUpkeep(*mapChip), u"（マップチップ）");
  }
  for (const Entity* building : GetEntityManager().PeekEntities(EntityType::Building)) {
    const ChipData& chip = ChipRowOf(*building);
    const FacilityData* facility = chip.GetFacilityData();
    const bool sharesGoods = facility && facility->Check(FacilityData::FLAG_GOODS_SHARED);
    // Buildings with shared goods are left out, so the same goods are not charged once per
    // building.
    if (chip.GetAttractionData() || sharesGoods || chip.type == ChipType::ParadeCourseGate) continue;
    bill.Add(chip.Name(), GoodsSystem::CalcUpkeep(*building), u"（建物）");
  }

  // However long its course, the parade is charged once.
  const Map::EntityList parade = GetMap().EnumerateChipEntitiesByType(ChipType::Parade);
  // The first chip stands for the whole course: five chips with an upkeep of 100 cost 100, not
  // 500.
  if (!parade.IsEmpty()) bill.Add(ChipRowOf(*parade.First()).Name(), GoodsSystem::CalcUpkeep(*parade.First()));
  return bill.Close();
}

int64_t ParkSystem::CalcTotalLaborCost() const {
  Bill bill(u"[人件費]\n");
  bill.Section(u"  ｽﾀｯﾌ\n");
  for (const Ref<Entity>& staff : GetEntities(EntityType::Staff)) {
    const CharaData& chara = staff->Require<CharacterComponent>().GetCharaData();
    // Each staff entity must have a staff row, as the salary is read from it.
    bill.Add(chara.Name(), Require(chara.GetStaffData()).Saraly());
  }

  bill.Section(u"  ﾏｽｺｯﾄ\n");
  for (const Ref<Entity>& mascot : GetEntities(EntityType::Mascot)) {
    // Mascots on the stage draw no salary here.
    if (mascot->Require<MascotComponent>().IsStage()) continue;
    const CharaData& chara = mascot->Require<CharacterComponent>().GetCharaData();
    bill.Add(chara.Name(), Require(chara.GetMascotData()).salary);
  }

  bill.Section(u"  ﾊﾟﾚｰﾄﾞ\n");
  const ParadeSetting& parade = Apdat().GetParadeSetting();
  // Goes by the list in the setting, so an element that is entered twice is charged twice.
  for (const int id : parade.ParadeElementDataIds())
    bill.Add(Data::ParadeElement[id].name, Data::ParadeElement[id].cost);

  bill.Section(u"  ｼｮｰ\n");
  const int showId = ShowData::GetShowId();
  // A chosen show costs nothing without a stage zone in the park, and a stage costs nothing here
  // while no show is chosen, which is -1.
  if (showId != -1 && GetSystem<ZoneSystem>().TryFindByChipType(ChipType::Stage))
    bill.Add(Data::Show[showId].name, Data::Show[showId].cost);
  return bill.Close();
}

}  // namespace merrow
