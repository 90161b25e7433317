/*
 * Makes random tokens and SHA-256 hashes, both as lowercase hexadecimal text.
 */
#include "server/secrets.h"

#include <openssl/sha.h>
#include <sys/random.h>

#include <array>
#include <stdexcept>

namespace sv::server {
namespace {

// Each byte becomes two digits, the high half first: 167 is 10 * 16 + 7 and gives "a7".
std::string Hex(const unsigned char* bytes, size_t count) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    text += DIGITS[bytes[i] >> 4];
    text += DIGITS[bytes[i] & 15];
  }
  return text;
}

}  // namespace

std::string RandomToken() {
  std::array<unsigned char, 16> bytes{};
  // A short read counts as a failure too, so a token always holds 16 random bytes, written as 32
  // digits.
  if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("the system gave no random bits");
  return Hex(bytes.data(), bytes.size());
}

// The result has 64 digits whatever the input's length.
std::string HashOf(std::string_view secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
  return Hex(digest.data(), digest.size());
}

}  // namespace sv::server
