/*
 * Lays out each input as marked-up text and then strips the tags from the same text, so that the
 * layout and both tag removers meet the same damaged markup.
 */
#include <string_view>

#include "FuzzTarget.h"
#include "framework/text/TextLayout.h"

namespace fuzz {

// Text with markup, laid out in a box whose size the first two bytes give.
Target MakeTarget() {
  using velmo::Bytes;
  return {
      .setUp = OpenPark,
      .read =
          [](const Bytes& data) {
            // Both size bytes must be there before the slice below; an input of exactly two bytes
            // lays out an empty text.
            if (data.Length() < 2) return;
            velmo::TextLayout layout(data[0] & 1, true);
            // A zero byte becomes -1 instead of a size of 0. The height counts in quarters: bytes
            // 0x78 and 0x40 give 120 by 16.
            layout.SetSize(data[0] == 0 ? -1.0f : data[0], data[1] == 0 ? -1.0f : data[1] / 4.0f);
            const Bytes text = data.Slice(2, data.Length() - 2);
            const velmo::String markup = velmo::String::FromUtf8(
                std::string_view(reinterpret_cast<const char*>(text.begin()), static_cast<size_t>(text.Length())));
            layout.SetText(markup);
            velmo::TextLayout::RemoveTag(markup);
            velmo::TextLayout::RemoveColorTag(markup);
          },
      .seeds = [] {
        std::vector<Bytes> seeds;
        for (const std::string_view text :
             {"\x78\x40<co=FF0000>a<co=255,0,0>b<co=>c</co><bo=00ff00>d</bo><bl=3>e",
              "\x30\x00<po=ctb>あ<si=20>い</si>う<btn=3>え<pic=point1>お<br>か<ff>き",
              "\x00\x00<kr=0>가<kr=1><em>\xF0\x9F\x8E\xA1<no>a<b"}) {
          seeds.push_back(Bytes::From(text));
        }
        return seeds;
      },
  };
}

}  // namespace fuzz
