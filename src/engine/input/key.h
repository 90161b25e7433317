#pragma once

namespace sv {

/// Keys by what they are labelled with in the player's layout.
enum class Key {
  // clang-format off
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Left, Right, Up, Down, Space, Return, Backspace, Tab,
  /// Also a phone's back key.
  Escape,
  // clang-format on
};

}  // namespace sv
