#pragma once

namespace sv {

/// The first three are stored, and used up by one run each. Every player owns the upgrades for good.
enum class BoosterType {
  None,
  DamageDoubler,
  FreeContinue,
  CoinDoubler,
  DamageDoublerUpgrade,
  FreeContinueUpgrade,
  CoinDoublerUpgrade,
};

}  // namespace sv
