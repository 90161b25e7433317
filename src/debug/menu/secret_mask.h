#pragma once

#include <string>
#include <string_view>

namespace sv {

/// How the debug tools show a secret, such as an application token or a device id, without giving it away: stars
/// and, for a long one, its last four characters, so that two of them can still be told apart. "(none)" when empty.
std::string MaskSecret(std::string_view secret);

}  // namespace sv
