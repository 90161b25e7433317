#pragma once

#include <string_view>

namespace sv {

class Node;

/// What the chain and the daily rewards share.
namespace RewardsHelpers {

/// The coin multiplier of the first row of the last unlocked level; 1 without a level controller or a row.
float FirstRowCoinMultiplier();
/// That of row `lastCompletedCheckpoint`, kept within the rows.
float CheckpointCoinMultiplier();
/// Gives every particle effect under `confettiParent` a start, after switching it on, with `sound` at a random pitch.
void PlayConfetti(Node* confettiParent, std::string_view sound);

}  // namespace RewardsHelpers

}  // namespace sv
