/*
 * Applies the command line's options to a new engine. Device settings, content overrides and
 * preferences all go in before the first scene is asked for, so that it starts with them in place.
 */
#include "launch.h"

#include "arguments.h"
#include "engine/base/strings.h"
#include "engine/device/application.h"
#include "engine/device/application_settings.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/net/network.h"
#include "engine/prelude.h"
#include "engine/storage/prefs.h"
#include "screen.h"

namespace sv {
namespace {

// Splits at the first separator, so the rest may hold more of them: a=b=c gives a and b=c. An
// empty first part is refused, an empty second one is allowed.
std::pair<std::string, std::string> SplitAt(const std::string& text, char separator, std::string_view form) {
  const size_t at = text.find(separator);
  if (at == text.npos || at == 0) throw CommandError(fmt::format("expected {}, not {}", form, text));
  return {text.substr(0, at), text.substr(at + 1)};
}

// The equals sign is split off first, so a dot in the value does no harm: Shop.price=1.5 gives
// Shop, price and 1.5.
void OverrideContent(const std::string& assignment) {
  const auto [place, value] = SplitAt(assignment, '=', "ASSET.FIELD=VALUE");
  const auto [asset, field] = SplitAt(place, '.', "ASSET.FIELD");
  Content::Override(asset, field, value);
}

Prefs::Value PrefValue(const std::string& text) {
  if (const std::optional<int> integer = ParseNumber<int>(text)) return *integer;
  // A real number needs a dot to count as one. Quotes keep digits as text.
  if (const std::optional<float> real = ParseNumber<float>(text); real && Contains(text, ".")) return *real;
  return Unquoted(text);
}

}  // namespace

void Launch::Prepare() const {
  if (!size.empty()) Screen::Resize(size);
  Display::SetDpi(dpi);
  Device::SetLocale(locale);
  Network::SetServerUrl(serverUrl);
  Network::SetReachable(!isOffline);
  Application::SetDevelopment(isDevelopment);

  for (const std::string& assignment : overrides) OverrideContent(assignment);
  for (const std::string& assignment : prefs) {
    const auto [key, value] = SplitAt(assignment, '=', "KEY=VALUE");
    Prefs::Set(key, PrefValue(value));
  }
  Prefs::Flush();

  ApplicationSettings::LoadFirstScene(scene);
}

}  // namespace sv
