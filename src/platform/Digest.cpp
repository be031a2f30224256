/*
 * Computes MD5, SHA-1 and SHA-256 through OpenSSL's one-shot call, and writes bytes as lowercase
 * hex.
 */
#include "platform/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace velmo {
namespace {

std::vector<uint8_t> Compute(const EVP_MD* algorithm, std::span<const uint8_t> bytes) {
  // Room for the longest digest, cut below to the size that OpenSSL reports: 32 bytes for SHA-256.
  std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr)) {
    throw std::runtime_error("the digest is not available");
  }
  digest.resize(size);
  return digest;
}

}  // namespace

std::vector<uint8_t> Digest::Md5(std::span<const uint8_t> bytes) { return Compute(EVP_md5(), bytes); }

std::vector<uint8_t> Digest::Sha1(std::span<const uint8_t> bytes) { return Compute(EVP_sha1(), bytes); }

std::vector<uint8_t> Digest::Sha256(std::span<const uint8_t> bytes) { return Compute(EVP_sha256(), bytes); }

std::string Digest::ToHex(std::span<const uint8_t> bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // High half first, and two digits even for small bytes: 10 becomes "0a".
  for (const uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

}  // namespace velmo
