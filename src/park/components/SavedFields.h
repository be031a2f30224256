#pragma once

#include "framework/data/ISerializable.h"
#include "framework/data/PointF.h"
#include "framework/data/StreamUtil.h"
#include "park/util/Merrow.h"
#include "park/world/Entity.h"

namespace merrow {

// A component's record is its fields one after the other, with no marks between them. These two write and read a run of
// numbers, flags, enumerations (as ints), positions and references to entities.

template <class... Fields>
void WriteFields(OutputStream& stream, const Fields&... fields) {
  const auto write = [&]<class T>(const T& field) {
    if constexpr (std::is_same_v<T, PointF>) {
      StreamUtil::WritePointF(stream, field);
    } else if constexpr (std::is_same_v<T, Ref<Entity>>) {
      Entity::WriteReference(stream, field);
    } else {
      static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
      StreamUtil::WriteObject(stream, field);
    }
  };
  (write(fields), ...);
}

// A reference is filled once the whole save has been read.
template <class... Fields>
void ReadFields(InputStream& stream, Fields&... fields) {
  const auto read = [&]<class T>(T& field) {
    if constexpr (std::is_same_v<T, PointF>) {
      field = StreamUtil::ReadPointF(stream);
    } else if constexpr (std::is_same_v<T, Ref<Entity>>) {
      Entity::ReadReference(stream, field);
    } else {
      field = StreamUtil::ReadObject<T>(stream);
    }
  };
  (read(fields), ...);
}

}  // namespace merrow
