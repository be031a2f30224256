/*
 * Builds the addresses of the ranking and score requests and fetches data files over HTTP. Each
 * request address carries the game's version.
 */
#include "framework/data/Config.h"
#include "framework/services/Http.h"
#include "park/state/AppData.h"
#include "park/util/Format.h"

namespace merrow {
namespace {

String VersionQuery() { return Concat(u"&ver=", AppData::APPLI_VERSION); }

}  // namespace

String AppData::MakeQuery(const String& query, const String& param) {
  // Null leaves out the name together with the value, while an empty string still sends the name,
  // as in "&m=".
  return param.IsNull() ? String(u"") : query + param;
}

String AppData::CgiRankingURL(const String& m, const String& r, const String& p) {
  return Concat(Config::URL_RANKING, VersionQuery(), MakeQuery(u"&m=", m), MakeQuery(u"&r=", r), MakeQuery(u"&p=", p));
}

String AppData::CgiRegistScoreURL(const String& m, const String& s, const String& r) {
  return Concat(Config::URL_REGIST_SCORE, VersionQuery(), MakeQuery(u"&m=", m), MakeQuery(u"&s=", s),
                MakeQuery(u"&r=", r));
}

Array<Bytes> AppData::PhpDlFile(const String& dir, const String& file) {
  const String folder = dir.IsNull() ? dir : dir + u"/";
  // With dir "a" and file "b" the address ends in "a/b.dat".
  return Http::Connect(Concat(Config::URL_DATA, folder, file, u".dat"), nullptr, /*check=*/false, /*split=*/true);
}

String AppData::GetHttpErrorText() {
  // Null means that Http has no text of its own to show.
  const String text = Http::GetErrorText();
  return text.IsNull() ? LT(u"通信を許可し電波状況\nを確認して下さい") : text;
}

}  // namespace merrow
