/*
 * Installs each input as a language pack, looks up two texts through it if it was accepted, and
 * then switches back to English.
 */
#include <string_view>

#include "FuzzTarget.h"
#include "framework/text/Language.h"

namespace fuzz {

// A downloaded language pack, put to use and then taken back off.
Target MakeTarget() {
  using velmo::Bytes;
  using velmo::Language;
  return {
      .setUp = OpenPark,
      .read =
          [](const Bytes& data) {
            if (Language::SetLanguagePack(u"given.csv", data, true)) {
              Language::TranslateText(u"観覧車");
              Language::TranslateText(u"はい");
            }
            // The chosen language outlives the call, so without this switch one input's pack would
            // still be in force for the next.
            Language::SetLanguagePack(u"*English", nullptr, true);
          },
      .seeds = [] {
        const std::string_view pack =
            "@title,T\n@language,FR-fr\n@scale,90%\n#1,Old\n\"#1\",\"La \"\"roue\"\"\"\n#2,Oui\n#3,Train\n,Extra\n";
        return std::vector<Bytes>{Bytes::From(pack)};
      },
  };
}

}  // namespace fuzz
