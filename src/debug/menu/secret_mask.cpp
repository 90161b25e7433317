#include "debug/menu/secret_mask.h"

namespace sv {

namespace {

constexpr size_t SHOWN_CHARACTERS = 4;
/// A shorter one keeps all of itself hidden: four of eight would be half of it.
constexpr size_t SHOWN_FROM_LENGTH = 12;

}  // namespace

std::string MaskSecret(std::string_view secret) {
  if (secret.empty()) return "(none)";
  if (secret.size() < SHOWN_FROM_LENGTH) return "****";
  return "****" + std::string(secret.substr(secret.size() - SHOWN_CHARACTERS));
}

}  // namespace sv
