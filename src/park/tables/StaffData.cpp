/*
 * Loads the kinds of staff and builds the names, explanations and colours that the screens show
 * for them. The text getters pass through WithPointPicture, which fills in a picture of the points
 * for kinds that collect them.
 */
#include "park/tables/StaffData.h"

#include "framework/text/Language.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/util/Define.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

namespace {

// The channels keep their 0 to 255 range, while alpha is 1.
constexpr Color ToColor(const ConstArray<int, 3>& rgb) {
  return {static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2]), 1};
}

}  // namespace

const std::array<String, 5> StaffData::PointPicKeys = {u"", u"point1", u"point2", u"point3", u"point4"};

// Indexed by the ordinal of StaffType, so the order must follow that enum.
const std::array<Color, 3> StaffData::TypeColors = {ToColor(Define::STAFF_TYPE_COLOR_SPEEDUP),
                                                    ToColor(Define::STAFF_TYPE_COLOR_PRICEUP),
                                                    ToColor(Define::STAFF_TYPE_COLOR_POINT_COLLECT)};

// The order of the reads is the order of the table's columns.
void StaffData::ReadColumns(StringArrayStream& cells) {
  professionName = cells.GetString();
  charaId = cells.GetInt();
  frequency = cells.GetInt();
  type = cells.GetEnum<StaffType>();
  pointGroupId = cells.GetInt();
  parameters = cells.GetIntArray();
  scatterId = cells.GetInt();
  hiredScript = cells.GetIntDoubleArray();
  dismissedScript = cells.GetIntDoubleArray();
  skillText = cells.GetString();
  explain = cells.GetString();
  flag = cells.GetInt();
}

CharaData* StaffData::GetCharaData() const { return Data::Chara.Find(charaId); }

String StaffData::GetRawTypeName() const { return WithPointPicture(Define::STAFF_TYPE_NAMES[Ordinal(type)]); }

// The raw name takes the place of <0>, after its own picture has been filled in.
String StaffData::GetTypeName() const { return Language::LT(u"<0>ﾀｲﾌﾟ", GetRawTypeName()); }

String StaffData::GetEffectName() const { return Language::LT(u"<0>効果", GetRawTypeName()); }

String StaffData::GetExplain() const { return WithPointPicture(explain); }

// Only point collectors have their text formatted; for other types it is returned as it stands.
String StaffData::WithPointPicture(const String& text) const {
  return type == StaffType::PointCollect ? Language::LT(text, GetPointPicStr()) : text;
}

// Group 2 gives "<pic=point2>" and -1 gives no markup. Other values must pass the index check
// before the array is read.
String StaffData::GetPointPicStr() const {
  if (pointGroupId == -1) return u"";
  CheckIndex(pointGroupId, std::ssize(PointPicKeys));
  return Concat(u"<pic=", PointPicKeys[pointGroupId], u">");
}

Color StaffData::GetTypeColor() const {
  CheckIndex(Ordinal(type), std::ssize(TypeColors));
  return TypeColors[Ordinal(type)];
}

}  // namespace merrow
