#pragma once

namespace sv {

/// The rungs of the continue offer within one run.
enum class ContinueType { None, Booster, CurrencyFirst, CurrencySecond };

namespace ContinueTypeExtensions {

/// The last rung repeats.
constexpr ContinueType GetNextContinueType(ContinueType type) {
  switch (type) {
    case ContinueType::None: return ContinueType::Booster;
    case ContinueType::Booster: return ContinueType::CurrencyFirst;
    default: return ContinueType::CurrencySecond;
  }
}

}  // namespace ContinueTypeExtensions

}  // namespace sv
