#pragma once

#include <vector>

namespace sv {

class Entry;

/// A number that may change over time: `3`, or `{0: 3, 1.5: [8, out]}` for seconds and values. An ease beside a value
/// shapes the way to it.
class Keyframes {
 public:
  /// Reads the member `name` of `owner`; without one the value is always `fallback`.
  Keyframes(const Entry& owner, const char* name, double fallback);

  double At(double seconds) const;

 private:
  using Ease = double (*)(double);
  struct Key {
    double seconds;
    double value;
    Ease ease;
  };

  static Ease ReadEase(const Entry& entry);

  std::vector<Key> keys;
};

}  // namespace sv
