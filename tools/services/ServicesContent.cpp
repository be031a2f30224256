// The common server's content: language packs, the line-up, the app list and the news.
#include "services/Services.h"
#include "services/Wire.h"

namespace merrow::services {
namespace {

[[noreturn]] void UnknownMode() { throw Refusal(codes::kMalformed, "Unknown mode."); }

}  // namespace

std::string Services::LanguagePack(const Call& call) {
  const std::string mode = call.Param("mode");
  if (mode == "check") {
    const auto pack = data.languagePacks.find(call.Param("file"));
    const bool current = pack != data.languagePacks.end() && pack->second.version == call.Param("ver") &&
                         pack->second.hash == call.Param("hash");
    return Ok(current ? "1" : "0");
  }
  if (mode == "set") {
    if (call.Param("file").empty()) throw Refusal(codes::kMalformed, "A pack needs a file name.");
    data.languagePacks[call.Param("file")] = {call.Param("ver"), call.Param("hash"), call.body.value_or("")};
    return Ok();
  }
  if (mode == "lib") return OkParts(data.languageLibraries[call.Param("lang")]);
  UnknownMode();
}

// A list request whose stamp is the current one gets nothing; else the list and its stamp.
std::string Services::Lineup(const Call& call) {
  const std::string mode = call.Param("mode");
  if (mode == "list") {
    if (data.lineupList.empty() || call.Param("time") == data.lineupStamp) return OkParts({});
    return OkParts({data.lineupList, data.lineupStamp});
  }
  if (mode == "img") {
    const auto image = data.lineupImages.find(call.Param("files"));
    return image == data.lineupImages.end() ? OkParts({}) : OkParts({image->second});
  }
  UnknownMode();
}

// The date stamp and the table, only when newer than the list that the game holds.
std::string Services::AppList(const Call& call) {
  if (call.Param("mode") != "update") UnknownMode();
  if (data.appListTable.empty() || data.appListDate <= call.Number("date")) return Ok();
  return Ok(WireWriter().Int(data.appListDate).Bytes(data.appListTable).Result());
}

std::string Services::News(const Call& call) {
  auto news = data.news.find(call.Param("lang"));
  if (news == data.news.end()) news = data.news.find("");
  return Ok(news == data.news.end() ? std::string() : news->second);
}

// Sent without the "OK" header: the game reads the bytes as they come.
std::string Services::NewsImage(const Call& call) {
  const auto image = data.newsImages.find(call.Param("img"));
  return image == data.newsImages.end() ? std::string() : image->second;
}

}  // namespace merrow::services
