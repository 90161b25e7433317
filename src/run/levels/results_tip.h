#pragma once

namespace sv {

/// The kind of advice that the results screen gives after a lost run.
enum class ResultsTip { None, Generic, Zombie, Damage, Cargo, Race, Boss, Coins };

}  // namespace sv
