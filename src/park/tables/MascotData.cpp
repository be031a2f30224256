/*
 * Runs a mascot's draft, levels and performing numbers, and carries its level into a new lap. A
 * main mascot is its own parent; the others go through ParentData for the draft and the zone. Uses
 * raise `Level`, from which OnLevelChanged sets `Popularity`, while the scatter numbers follow the
 * mascot's parameters instead. NewGame lays down the starting values, which a save or TakeData
 * then overwrites.
 */
#include "park/tables/MascotData.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "framework/data/StreamUtil.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/util/StringArrayStream.h"
#include "park/world/EventManager.h"

namespace merrow {

namespace {

constexpr int kMaxParam = Define::MAX_MASCOT_PARAMETER_VALUE;

// Steps count from 0, so level 1 gives `atFirst` and the highest level gives `atHighest`.
// EaseByParam does the same for parameters from 1 to `kMaxParam`.
int EaseByLevel(int atFirst, int atHighest, int level) {
  return Graph::Easing(atFirst, atHighest, Define::MAX_MASCOT_LEVEL - 1, level - 1, 0);
}

int EaseByParam(int atFirst, int atHighest, int param) {
  return Graph::Easing(atFirst, atHighest, kMaxParam - 1, param - 1, 0);
}

}  // namespace

void MascotData::ReadColumns(StringArrayStream& cells) {
  salary = cells.GetInt();
  minContractMoney = cells.GetInt();
  maxContractMoney = cells.GetInt();
  contractMax = cells.GetInt();
  draftFrequency = cells.GetInt();
  draftFriendly = cells.GetInt();
  draftTypeRate = cells.GetIntArray();
  draftTypeSum = cells.GetInt();
  defaultParam = cells.GetIntArray();
  parameterSum = cells.GetInt();
  type = cells.GetInt();
  initPopularity = cells.GetInt();
  maxPopularity = cells.GetInt();
  minLvupUseCount = cells.GetInt();
  maxLvupUseCount = cells.GetInt();
  scatterId = cells.GetInt();
  minHouseScatterNum = cells.GetInt();
  maxHouseScatterNum = cells.GetInt();
  minParadeScatterNum = cells.GetInt();
  maxParadeScatterNum = cells.GetInt();
  minShowScatterNum = cells.GetInt();
  maxShowScatterNum = cells.GetInt();
  charaId = cells.GetInt();
  name = cells.GetString();
  parentId = cells.GetInt();
  secondContractScript = cells.GetIntDoubleArray();
  flag = cells.GetInt();
}

MascotData* MascotData::ParentData() const {
  return IsMain() ? const_cast<MascotData*>(this) : Data::Mascot.Find(parentId);
}

CharaData* MascotData::GetCharaData() const { return Data::Chara.Find(charaId); }

ZoneData* MascotData::GetZone() const {
  // Going through the parent gives a main mascot and those under it the same zone.
  const MascotData* parent = ParentData();
  const int mainCharaId = parent ? parent->charaId : -1;
  return Data::Zone.FindFirst([&](const ZoneData& zone) { return zone.mascotDataId == mainCharaId; });
}

// The draft

bool MascotData::CanAttendDraft() const {
  // A main mascot can be drafted only while its stock is 0. Another needs its parent in stock,
  // with at least one of the parent's parameters still below the limit.
  if (IsMain()) return Stock == 0;
  const MascotData& parent = Require(ParentData());
  return parent.Stock > 0 && std::ranges::any_of(parent.Params, [](int param) { return param < kMaxParam; });
}

// With no attendance counted the answer is 100, whatever the table says. After that the parent's
// column decides, which for a main mascot is its own.
int MascotData::DraftFrequency() const { return AttendCount != 0 ? Require(ParentData()).draftFrequency : 100; }

int MascotData::CalcContractMoney() const {
  // The fee follows the number already held: with `contractMax` 5, `Stock` 0 costs
  // `minContractMoney` and `Stock` 4 costs `maxContractMoney`.
  return Graph::Easing(minContractMoney, maxContractMoney, contractMax - 1, Stock, 0);
}

// Level

int MascotData::RequiredUseCount() const { return EaseByLevel(minLvupUseCount, maxLvupUseCount, Level); }

float MascotData::GetLevelGauge() const {
  const int required = RequiredUseCount();
  // Nothing required means a full gauge, and the test keeps the division from a zero.
  return required == 0 ? 1 : std::clamp(static_cast<float>(UseCount) / static_cast<float>(required), 0.0f, 1.0f);
}

bool MascotData::AddUseCount() {
  // The order counts: the use is added first, and LevelUp runs only when there are enough. With 10
  // required, the tenth use gives the level and the count restarts at 0. At the highest level
  // LevelUp refuses, so uses go on counting and the answer is false.
  if (++UseCount < RequiredUseCount() || !LevelUp()) return false;
  UseCount = 0;
  return true;
}

bool MascotData::LevelUp() {
  if (Level >= Define::MAX_MASCOT_LEVEL) return false;
  ++Level;
  OnLevelChanged();
  return true;
}

// Expects `Level` to be set already. It works from the level alone, so a jump of several levels
// needs one call and sends one event. The mascot's zone must exist.
void MascotData::OnLevelChanged() {
  Popularity = EaseByLevel(initPopularity, maxPopularity, Level);
  EventManager::Send(MascotDidLevelUpEvent{Require(GetZone()).id, id});
}

// Performing, and being loved

int MascotData::GetHouseScatterNum() const { return EaseByParam(minHouseScatterNum, maxHouseScatterNum, Greeting()); }
int MascotData::GetParadeScatterNum() const { return EaseByParam(minParadeScatterNum, maxParadeScatterNum, Parade()); }
int MascotData::GetShowScatterNum() const { return EaseByParam(minShowScatterNum, maxShowScatterNum, Show()); }

int MascotData::CalcExtraPopularity(int paramIndex) const {
  // The clamp keeps the index inside the table, so a parameter of 0 counts as 1. A popularity of
  // 50 at a rate of 20 gives 10.
  return Popularity * Define::MASCOT_PARAMETER_POPULARITY_RATES[std::clamp(Params[paramIndex], 1, kMaxParam) - 1] / 100;
}

int MascotData::GetFavoritePrize(const Array<int>& preference) const {
  // The place in the list, counted from 0; -1 when the mascot isn't in it or there is no list.
  return preference ? preference.IndexOf(id) : -1;
}

int MascotData::GetFavoritePopularity() const {
  constexpr int kPopularityPerAdmirer = 3;
  // Looks through the whole Chara table; four admirers give 12.
  return kPopularityPerAdmirer *
         Data::Chara.CountIf([&](const CharaData& chara) { return chara.GetFavoriteMascotId() == id; });
}

// A new park, saving and carrying over

void MascotData::NewGame() {
  Stock = 0;
  Level = 1;
  Popularity = initPopularity;
  Params = defaultParam.Slice(0, PARAM_NUM);
  state_ = Check(FLAG_INIT_FOUND) ? STATE_FOUND : STATE_UNFOUND;
  // Taken from the Chara row, so that table must be loaded first. This is the name that the save
  // keeps, apart from the `name` column.
  Name = Data::Chara[charaId].name;
}

void MascotData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, Popularity);
  StreamUtil::WriteArray(stream, Params);
  StreamUtil::WriteInt(stream, Stock);
  StreamUtil::WriteInt(stream, UseCount);
  StreamUtil::WriteInt(stream, Level);
  StreamUtil::WriteString(stream, Name);
  StreamUtil::WriteByte(stream, AttendCount);
}

void MascotData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  Popularity = StreamUtil::ReadInt(stream);
  Params = StreamUtil::ReadArray<Array<int>>(stream);
  Stock = StreamUtil::ReadInt(stream);
  UseCount = StreamUtil::ReadInt(stream);
  Level = StreamUtil::ReadInt(stream);
  Name = StreamUtil::ReadString(stream);
  AttendCount = StreamUtil::ReadByte(stream);
}

// NewGame gives level 1 anyway, so there is nothing to carry over below level 2.
bool MascotData::NeedsCreateTakeData() const { return Level > 1; }

Ref<BaseData::ITakeData> MascotData::CreateTakeData() const { return New<TakeData>(*this); }

MascotData::TakeData::TakeData(const MascotData& row) : TakeDataOf(row), Level(row.Level) {}

void MascotData::TakeData::ApplyTo(MascotData& mascot) const {
  // The level goes in first because OnLevelChanged works out the popularity from it. NewGame
  // resets both, so it must run before this.
  mascot.Level = Level;
  mascot.OnLevelChanged();
  if (Config::DEBUG) Log::Info(Concat(u"[引き継ぎ] [ﾏｽｺｯﾄ] ", mascot.id, u", ", mascot.name, u", Lv.", Level));
}

void MascotData::TakeData::SerializeValues(OutputStream& stream) const { StreamUtil::WriteInt(stream, Level); }

void MascotData::TakeData::DeserializeValues(InputStream& stream) { Level = StreamUtil::ReadInt(stream); }

}  // namespace merrow
