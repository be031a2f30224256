#include <string_view>

#include "FuzzTarget.h"
#include "framework/services/HttpObject.h"
#include "park/online/FriendData.h"

namespace fuzz {

// A service's reply after its "OK": cut into its parts, each of which is read as a friend list.
Target MakeTarget() {
  using velmo::Bytes;
  return {
      .read =
          [](const Bytes& data) {
            const std::string_view reply(reinterpret_cast<const char*>(data.begin()), static_cast<size_t>(data.Length()));
            for (const Bytes& part : velmo::HttpObject::CutIntoParts(reply, true)) merrow::FriendData::ParseFriends(part);
          },
      .seeds = [] {
        const std::string_view list = "12345|Ann|1|120|0,67890|B%C3%A9a|2|30|1";
        std::string reply = {0, 0, 0, static_cast<char>(list.size())};
        reply += list;
        reply += std::string{0, 0, 0, 2} + "OK";
        return std::vector<Bytes>{Bytes::From(std::string_view(reply))};
      },
  };
}

}  // namespace fuzz
