/*
 * Reads a constant or a timed list of values and interpolates between them. A constant becomes a
 * single key, so `At` needs no special case for it.
 */
#include "video/keyframes.h"

#include <algorithm>
#include <map>

#include "baking/entry.h"

namespace sv {
namespace {

double Linear(double t) { return t; }

}  // namespace

Keyframes::Keyframes(const Entry& owner, const char* name, double fallback) {
  const auto entry = owner.Find(name);
  if (!entry || !entry->isMap()) {
    keys.push_back({0, entry ? entry->Number() : fallback, Linear});
    return;
  }
  for (const auto& [time, value] : entry->Members()) {
    const std::vector<Entry> items = value.Items();
    if (items.size() > 2) value.Fail("a key is a value, or [value, ease]");
    // Strictly rising times let `At` search by halves and keep its divisor above 0.
    if (!keys.empty() && time.Number() <= keys.back().seconds) time.Fail("keys must be in order of time");
    keys.push_back({time.Number(), items[0].Number(), items.size() == 2 ? ReadEase(items[1]) : Linear});
  }
  if (keys.empty()) entry->Fail("there are no keys");
}

Keyframes::Ease Keyframes::ReadEase(const Entry& entry) {
  static const std::map<std::string, Ease> EASES = {
      {"in", [](double t) { return t * t; }},
      {"out", [](double t) { return t * (2 - t); }},
      {"smooth", [](double t) { return t * t * (3 - 2 * t); }},
      {"back", [](double t) { return 1 + (t - 1) * (t - 1) * (2.7 * (t - 1) + 1.7); }},
      {"cut", [](double) { return 0.0; }},
  };
  if (!EASES.contains(entry.Text())) entry.Fail("the ease is one of in, out, smooth, back, cut");
  return EASES.at(entry.Text());
}

// Holds the first value before the first key and the last one after the last. For {0: 3, 1.5: [8,
// out]} at 0.75, the ease turns 0.5 into 0.75, which gives 3 + 5 * 0.75 = 6.75.
double Keyframes::At(double seconds) const {
  const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return last.value +
         (next->value - last.value) * next->ease((seconds - last.seconds) / (next->seconds - last.seconds));
}

}  // namespace sv
