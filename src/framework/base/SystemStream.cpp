#include "framework/base/SystemStream.h"

namespace velmo {

int64_t SystemStream::Seek(int64_t offset, SeekOrigin origin) {
  switch (origin) {
    case SeekOrigin::Begin:
      SetPosition(offset);
      break;
    case SeekOrigin::Current:
      SetPosition(Position() + offset);
      break;
    case SeekOrigin::End:
      SetPosition(Length() + offset);
      break;
  }
  return Position();
}

}  // namespace velmo
