/*
 * Splits one area number into the parts that its range implies, and wraps the development area's
 * number in a type of its own. The constructor does the decoding once, and the getters and tests
 * only read the stored parts. Both types compare and hash by their plain value, so they can serve
 * as keys.
 */
#pragma once

#include "framework/data/StreamUtil.h"
#include "park/util/Merrow.h"

namespace merrow {

// The number of a development area.
class InfraAreaId {
 public:
  // Only declared here, since the class is still incomplete; the definition follows it. It equals
  // a default id, -1.
  static const InfraAreaId Null;

  constexpr InfraAreaId() = default;
  constexpr explicit InfraAreaId(int value) : value_(value) {}

  constexpr int Value() const { return value_; }
  constexpr explicit operator int() const { return value_; }
  constexpr bool operator==(const InfraAreaId&) const = default;
  String ToString() const { return Concat(value_); }

 private:
  int value_ = -1;
};

inline constexpr InfraAreaId InfraAreaId::Null{};

// The area value of a cell or a row, decoded: the range that it falls in says what it means. Absent parts are -1.
class AreaId {
 public:
  static constexpr int InfraAreaBasisId = 0;
  static constexpr int SurroundingAreaBasisId = 20;
  static constexpr int AreaCenterBasisId = 50;
  static constexpr int MonorailBasisId = 70;
  static constexpr int CameraMovingBasisId = 90;

  constexpr AreaId() = default;
  // The tests run from the highest range down, so each needs only its lower bound. For example, 53
  // gives centre 53 and area 3, 25 gives surrounding area 25 and no development area, and a
  // negative value leaves each part at -1.
  constexpr explicit AreaId(int value) : value_(value) {
    if (value >= CameraMovingBasisId) {
      cameraMovingId_ = value;
    } else if (value >= MonorailBasisId) {
      monorailId_ = value;
      // Every monorail value belongs to this one area, whatever its offset in the range.
      infraAreaId_ = kMonorailArea;
    } else if (value >= AreaCenterBasisId) {
      areaCenterId_ = value;
      infraAreaId_ = value - AreaCenterBasisId;
    } else if (value >= SurroundingAreaBasisId) {
      surroundingAreaId_ = value;
    } else if (value >= InfraAreaBasisId) {
      infraAreaId_ = value;
    }
  }

  constexpr int Value() const { return value_; }
  constexpr bool IsInfraArea() const { return infraAreaId_ != kNone; }
  constexpr bool IsUndevelopmentArea() const { return IsInfraArea(); }
  constexpr bool IsSurroundingArea() const { return surroundingAreaId_ != kNone; }
  constexpr bool IsMonorail() const { return monorailId_ != kNone; }
  constexpr bool HasAreaCenterId() const { return areaCenterId_ != kNone; }
  constexpr bool HasCameraMovingAreaId() const { return cameraMovingId_ != kNone; }

  constexpr InfraAreaId GetInfraAreaId() const { return InfraAreaId(infraAreaId_); }
  constexpr int GetSurroundingAreaId() const { return surroundingAreaId_; }
  constexpr int GetAreaCenterId() const { return areaCenterId_; }
  constexpr int GetMonorailId() const { return monorailId_; }
  constexpr int GetCameraMovingId() const { return cameraMovingId_; }

  // The constructor derives the parts from the value, so comparing the value is enough.
  constexpr bool operator==(const AreaId& other) const { return value_ == other.value_; }
  String ToString() const { return Concat(value_); }

  // Writes the derived parts as well as the value. Deserialize takes them as they come without
  // decoding again, so both lists must keep the same order.
  void Serialize(OutputStream& stream) const {
    for (const int part : {value_, infraAreaId_, surroundingAreaId_, areaCenterId_, cameraMovingId_, monorailId_}) {
      StreamUtil::WriteInt(stream, part);
    }
  }
  void Deserialize(InputStream& stream) {
    for (int* part : {&value_, &infraAreaId_, &surroundingAreaId_, &areaCenterId_, &cameraMovingId_, &monorailId_}) {
      *part = StreamUtil::ReadInt(stream);
    }
  }

 private:
  static constexpr int kNone = -1;
  static constexpr int kMonorailArea = 13;

  int value_ = kNone;
  int infraAreaId_ = kNone;
  int surroundingAreaId_ = kNone;
  int areaCenterId_ = kNone;
  int cameraMovingId_ = kNone;
  int monorailId_ = kNone;
};

}  // namespace merrow

template <>
struct std::hash<merrow::InfraAreaId> {
  size_t operator()(const merrow::InfraAreaId& id) const { return static_cast<size_t>(id.Value()); }
};

template <>
struct std::hash<merrow::AreaId> {
  size_t operator()(const merrow::AreaId& id) const { return static_cast<size_t>(id.Value()); }
};
