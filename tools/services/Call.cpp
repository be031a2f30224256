/*
 * Turns a raw request into a Call, or throws a Refusal at the first rule it breaks. DecodeCall
 * drives the work: it splits the target, checks the time stamp, takes the marker off the body,
 * unscrambles the hidden query, checks the body's digest and then gathers the parameters. Param
 * returns the first pair with a key, so the order in which pairs are added decides which value
 * wins.
 */
#include "services/Call.h"

#include <algorithm>

#include "services/Wire.h"

namespace merrow::services {
namespace {

constexpr size_t kTimeStampDigits = 14;
constexpr size_t kMarkerSize = 4;

const std::string* Find(const std::vector<std::pair<std::string, std::string>>& params, std::string_view key) {
  const auto found = std::ranges::find(params, key, &std::pair<std::string, std::string>::first);
  return found == params.end() ? nullptr : &found->second;
}

std::string MarkerBytes(uint32_t marker) { return WireWriter().Int(static_cast<int32_t>(marker)).Result(); }

// The marker tells the services that a body arrived whole; it is not part of the body or of its digest.
void StripMarker(std::string& body, uint32_t marker) {
  // The size is tested as well because the resize below subtracts the marker's size. A body of
  // exactly four matching bytes passes and becomes empty.
  if (body.size() < kMarkerSize || !body.ends_with(MarkerBytes(marker))) {
    throw Refusal(codes::kNoMarker, "The posted data arrived incomplete.");
  }
  body.resize(body.size() - kMarkerSize);
}

void CheckTimeStamp(const std::string* stamp) {
  if (!stamp || stamp->size() != kTimeStampDigits ||
      !std::ranges::all_of(*stamp, [](char c) { return c >= '0' && c <= '9'; })) {
    throw Refusal(codes::kNoTimeStamp, "The request carries no valid time stamp.");
  }
}

// "_1" holds the whole query, XORed with the shared key and in Base64; "_2" is the digest of that Base64 text.
std::vector<std::pair<std::string, std::string>> Unscramble(const std::string& hidden, const std::string* digest,
                                                            std::string_view key) {
  // The digest covers the text as it was sent, so it is compared before anything is decoded. XOR
  // undoes itself, which is why Scramble also unscrambles.
  if (!digest || *digest != Md5Hex(hidden)) throw Refusal(codes::kBadDigest, "The query was changed on its way.");
  return ParseQuery(Scramble(Base64Decode(hidden), key));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ParseQuery(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  while (!query.empty()) {
    // Pairs are split before they are decoded, so an encoded "&" or "=" stays part of its value.
    // With "a=1&&b", the empty piece is skipped and "b" becomes a key with an empty value; "a=b=c"
    // gives "a" the value "b=c".
    const size_t end = std::min(query.find('&'), query.size());
    const std::string_view item = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    if (item.empty()) continue;
    const size_t equals = std::min(item.find('='), item.size());
    pairs.emplace_back(UrlDecode(item.substr(0, equals)), UrlDecode(item.substr(std::min(equals + 1, item.size()))));
  }
  return pairs;
}

std::string Call::Param(std::string_view key) const {
  // A missing key and an empty value look the same here; Has tells them apart.
  const std::string* value = Find(params, key);
  return value ? *value : std::string();
}

bool Call::Has(std::string_view key) const { return Find(params, key) != nullptr; }

std::string Call::UserId() const {
  for (const auto& [key, value] : params) {
    if (key == "userid" && !value.empty()) return value;
  }
  return {};
}

int64_t Call::Number(std::string_view key) const {
  const std::optional<int64_t> value = ParseNumber(Param(key));
  if (!value) throw Refusal(codes::kMalformed, "\"" + std::string(key) + "\" is not a number.");
  return *value;
}

Call DecodeCall(std::string_view target, bool posted, std::string body, std::string_view contentType,
                const CallRules& rules) {
  Call call;
  const size_t question = std::min(target.find('?'), target.size());
  call.path = UrlDecode(target.substr(0, question));
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
  call.cgi = call.path.substr(call.path.rfind('/') + 1);
  const auto plain = ParseQuery(target.substr(std::min(question + 1, target.size())));

  // The commands of a batch travel inside one body that has itself been checked, so they skip both
  // transport checks.
  const bool transported = rules.route != Route::Page && !rules.inBatch;
  if (transported) CheckTimeStamp(Find(plain, "_ts"));
  if (posted && transported && rules.postMarker) StripMarker(body, *rules.postMarker);

  if (const std::string* hidden = Find(plain, "_1")) {
    call.params = Unscramble(*hidden, Find(plain, "_2"), rules.queryKey);
    call.scrambled = true;
  } else if (rules.route == Route::Service) {
    throw Refusal(codes::kNotScrambled, "The request lacks its standard query.");
  }
  const std::string* bodyDigest = Find(plain, "_3");
  if (call.scrambled && posted && !bodyDigest) throw Refusal(codes::kBadDigest, "The posted data has no digest.");
  // A "_3" on a request without a body is refused too, whatever its value.
  if (bodyDigest && (!posted || *bodyDigest != Md5Hex(body))) {
    throw Refusal(codes::kBadDigest, "The posted data was changed on its way.");
  }
  // Added after the unscrambled pairs, so a plain pair cannot replace a scrambled one of the same
  // key in Param.
  call.params.insert(call.params.end(), plain.begin(), plain.end());

  // Only the engine's own form posts carry fields; the transport's bodies are data, whatever their content type.
  if (posted && rules.route == Route::Page && contentType.starts_with("application/x-www-form-urlencoded")) {
    const auto fields = ParseQuery(body);
    call.params.insert(call.params.end(), fields.begin(), fields.end());
  }
  if (posted) call.body = std::move(body);
  return call;
}

}  // namespace merrow::services
