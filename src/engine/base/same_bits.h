#pragma once

#include <cstring>

namespace sv {

/// Whether two values hold the same bytes. Unlike `==`, 0 and -0 differ and a NaN matches itself: what a cache asks
/// to know that nothing at all has changed. Only for types of floats and integers that leave no padding between them.
template <class T>
bool HasSameBits(const T& a, const T& b) {
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bytes are the question, and there is no padding.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace sv
