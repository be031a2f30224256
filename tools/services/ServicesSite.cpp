// The account site: its encryption step, the login page that links an install key, the user object id, the pages
// that the game opens in the browser, posted ranking values and the install bonus.
#include <utility>

#include "services/Services.h"
#include "services/Wire.h"

namespace merrow::services {
namespace {

constexpr size_t kObjectIdLength = 16;
constexpr size_t kBonusCodeLength = 8;
constexpr char kProductIdMode[] = "0";

std::string Html(std::string_view text) { return "<html><body>" + std::string(text) + "</body></html>"; }

// The site's "encryption" only has to be opaque to the game and readable to the site itself.
std::string Encrypted(std::string_view mode, std::string_view value) {
  return Base64Encode(std::string(mode) + ":" + std::string(value));
}

// The mode and value of an encrypted text; none when the text is not one of ours.
std::optional<std::pair<std::string, std::string>> Decrypted(std::string_view text) {
  try {
    const std::string plain = Base64Decode(text);
    const size_t colon = plain.find(':');
    if (colon == std::string::npos) return std::nullopt;
    return std::pair(plain.substr(0, colon), plain.substr(colon + 1));
  } catch (const Refusal&) {
    return std::nullopt;
  }
}

}  // namespace

std::string Services::Encrypt(const Call& call) {
  const std::string value = call.Param("keyword1");
  return value.empty() ? std::string() : Encrypted(call.Param("keyword2"), value);
}

std::string Services::UserObjectId(const Call& call) {
  const auto link = data.linkedKeys.find(call.Param("keyword1"));
  return link == data.linkedKeys.end() ? std::string() : link->second;
}

// Opening the login page stands for the player logging in there: it ties the install key to an account.
std::string Services::LoginPage(const Call& call) {
  const auto product = Decrypted(call.Param("keyword1"));
  const std::string key = call.Param("keyword2");
  if (!product || product->first != kProductIdMode || key.empty()) return Html("This link is broken.");
  if (!data.linkedKeys.contains(key)) data.linkedKeys[key] = NewCode(kObjectIdLength);
  return Html("You are logged in. Please return to the game.");
}

std::string Services::Page(const Call& call) { return Html(call.cgi); }

std::string Services::RankData(const Call& call) {
  if (!Decrypted(call.Param("keyword1")) || !Decrypted(call.Param("keyword2"))) return {};
  data.rankPosts.push_back(
      {call.Param("keyword1"), call.Param("keyword2"), call.Param("keyword3"), call.Param("keyword4")});
  return Encrypted("4", std::to_string(data.rankPosts.size()));
}

// The body is the game's send data, which opens with the user object id; only a linked account gets a code.
std::string Services::OneTimePassword(const Call& call) {
  WireReader body(call.body.value_or(""));
  if (!IsObjectId(body.Text())) return Ok();
  std::string code = data.nextBonusCode.empty() ? NewCode(kBonusCodeLength) : std::exchange(data.nextBonusCode, {});
  data.bonusCodes.insert(code);
  return Ok(code);
}

// "result|message|Base64 of the bonus"; a code pays once, and an unknown one pays nothing.
std::string Services::InstallBonus(const Call& call) {
  if (data.bonusCodes.erase(call.Param("code")) == 0) return Ok();
  const ServiceData::Bonus& bonus = data.bonus;
  WireWriter item;
  item.Int(bonus.gid).Int(bonus.value).Long(NowMs()).Int(bonus.state).Int(bonus.installDataGid);
  item.Int(static_cast<int32_t>(bonus.appStates.size()));
  for (const auto& [gid, flag] : bonus.appStates) item.Int(gid).Int(flag);
  return Ok(std::to_string(bonus.result) + "|" + bonus.message + "|" + Base64Encode(item.Result()));
}

}  // namespace merrow::services
