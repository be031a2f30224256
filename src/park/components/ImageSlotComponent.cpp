#include "park/components/ImageSlotComponent.h"

#include "framework/data/StreamUtil.h"

namespace merrow {

void ImageSlotComponent::Serialize(OutputStream& stream) const { StreamUtil::WriteArray(stream, imgIds_); }

void ImageSlotComponent::Deserialize(InputStream& stream) {
  imgIds_ = StreamUtil::ReadArray<Array<int>>(stream).Clone();
}

}  // namespace merrow
