#pragma once

#include "park/tables/SnsData.h"

namespace merrow {

// One entry of the park's social feed.
class SnsPost : public Object, public ISerializable {
 public:
  static constexpr int SNS_POSTDATA_MAX = 100;

  // The feed, oldest first.
  static inline List<Ref<SnsPost>> snsPosts_;

  SnsData::Type type_ = SnsData::Type::Normal;
  int dataId_ = -1;  // A WishText row for a text post, else an Sns row.
  Array<int> argi_;  // Experience, gain and marks of a visit; a text post's visitor kind and target; or null.
  int SerialNumber = -1;
  bool new_ = true;

  SnsPost() = default;
  // Stamped with the game time.
  SnsPost(SnsData::Type type, int dataId, const Array<int>& argi);

  // Appends a post; the oldest ones make room for it.
  static void AddPost(SnsData::Type type, int dataId, const Array<int>& argi = nullptr);

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;
};

}  // namespace merrow
