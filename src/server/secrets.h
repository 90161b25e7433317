#pragma once

#include <string>
#include <string_view>

namespace sv::server {

/// 128 bits from the operating system, as 32 hexadecimal digits. Never from the game's seeded generator, whose
/// sequence a player could replay. Throws when the system has no randomness to give.
std::string RandomToken();

/// The SHA-256 of a device id or session, in hexadecimal: all the service keeps of them.
std::string HashOf(std::string_view secret);

}  // namespace sv::server
