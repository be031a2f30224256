/*
 * Answers questions about the visitors now in the park, fills texts with the park's name and
 * provides helpers for chance. The visitor functions share one scan of the world's customers,
 * repeated at each call, so their answers hold only for that moment.
 */
#include "park/util/ParkUtil.h"

#include "framework/data/StringUtil.h"
#include "framework/text/LineBreaks.h"
#include "park/components/CharacterComponent.h"
#include "park/components/CustomerComponent.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/util/Random.h"
#include "park/world/World.h"

namespace merrow {

namespace {

// One for each visitor, in the world's order.
List<int> CharaIdsInPark() {
  List<int> ids;
  for (const Ref<Entity>& visitor : AppData::GetInstance().GetWorld().GetEntities(EntityType::Customer)) {
    if (visitor->Require<CustomerComponent>().IsInPark()) ids.Add(visitor->Require<CharacterComponent>().CharaDataId());
  }
  return ids;
}

}  // namespace

int ParkUtil::GetSerialNumber() {
  const AppData& app = AppData::GetInstance();
  return MakeSerialNumber(app.GetYear(), app.GetSeason(), app.GetTime());
}

String ParkUtil::Replace(const String& text, const String& args) {
  const Ref<Property>& save = AppData::GetInstance().save_;
  const String parkName = save ? save->strs[SAVES_NAME] : nullptr;
  if (!parkName.IsNull() && text.Contains(u"<name>")) velmo::KeepNameWhole(parkName.View());
  // The name goes in before the arguments. Without a save it is null, and the placeholder is
  // replaced by nothing.
  return StringUtil::Replace(StringUtil::Replace(text, u"<name>", parkName.IsNull() ? u"" : parkName), args);
}

// Adding two draws makes middle values likelier than extreme ones. With width 10, draws of 3 and 9
// give 102.
int ParkUtil::GetRandomRate(int width) { return math::Random::Rand(width) + math::Random::Rand(width) - width + 100; }

// Repeats each index as often as its frequency says: 2, 0, 1 gives 0, 0, 2. An even pick from the
// list is then a weighted one.
List<int> ParkUtil::EnumerateFrequencyArray(const Array<int>& freqArray) {
  List<int> indexes;
  for (int index = 0; index < freqArray.Length(); ++index) {
    for (int left = freqArray[index]; left > 0; --left) indexes.Add(index);
  }
  return indexes;
}

int ParkUtil::GetCustomerInParkNum(int charaId) {
  return static_cast<int>(std::ranges::count(CharaIdsInPark(), charaId));
}

Array<bool> ParkUtil::GetCustomerInParkFlags(const Array<int>& charaIds) {
  const Array<bool> flags(charaIds.Length());
  for (const int id : CharaIdsInPark()) {
    // Visitors whose id was not asked for are skipped.
    if (const int index = charaIds.IndexOf(id); index >= 0) flags[index] = true;
  }
  return flags;
}

int ParkUtil::GetCustomerId() {
  const List<int> ids = CharaIdsInPark();
  // The last visitor in the world's order, or -1 when the park is empty.
  return ids.IsEmpty() ? -1 : ids.Last();
}

}  // namespace merrow
