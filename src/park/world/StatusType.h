#pragma once

#include <array>

#include "framework/data/ISerializable.h"
#include "park/util/Merrow.h"

namespace merrow {

// A kind of a visitor's need. It converts to its number, so it serves as an index or a `case` label.
class StatusType {
 public:
  static constexpr int kCount = 8;
  static const StatusType Hunger, Thirst, Fun, Fatigue, Toilet, Photo, Sickness, Happiness;
  static const std::array<StatusType, kCount> Values;

  constexpr StatusType() = default;
  constexpr explicit StatusType(int value) : value_(value) {}
  constexpr operator int() const { return value_; }

  int GetMaxValue() const { return At(MaxValues); }
  // The sheet of the need's icon, or -1.
  int GetEffectSebId() const { return At(EffectSebIds); }
  // The return-reason row that a visitor gives when this need sends it home.
  int GetReturnReason() const { return At(ReturnReasons); }
  // A label for debug output.
  String ToString() const;

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  using Table = std::array<int, kCount>;
  static constexpr Table MaxValues{1000, 1000, 1000, 1000, 1000, 1000000, 1000, 1000};
  static constexpr Table EffectSebIds{8, 9, -1, 10, 11, -1, 14, -1};
  static constexpr Table ReturnReasons{2, 3, 8, 1, 5, 11, 4, 10};

  int At(const Table& table) const {
    CheckIndex(value_, kCount);
    return table[value_];
  }

  int value_ = 0;
};

inline constexpr StatusType StatusType::Hunger{0};
inline constexpr StatusType StatusType::Thirst{1};
inline constexpr StatusType StatusType::Fun{2};
inline constexpr StatusType StatusType::Fatigue{3};
inline constexpr StatusType StatusType::Toilet{4};
inline constexpr StatusType StatusType::Photo{5};
inline constexpr StatusType StatusType::Sickness{6};
inline constexpr StatusType StatusType::Happiness{7};
inline constexpr std::array<StatusType, StatusType::kCount> StatusType::Values{Hunger, Thirst, Fun,      Fatigue,
                                                                               Toilet, Photo,  Sickness, Happiness};

}  // namespace merrow
