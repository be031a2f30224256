#pragma once

namespace velmo {

class InputStream;
class OutputStream;

/// A class that can be saved. Both operations go through the same fields in the same order, the base class's first.
/// Plain values need only have the two methods to be accepted by StreamUtil.
class ISerializable {
 public:
  virtual void Serialize(OutputStream& stream) const = 0;
  virtual void Deserialize(InputStream& stream) = 0;

 protected:
  ~ISerializable() = default;
};

}  // namespace velmo
