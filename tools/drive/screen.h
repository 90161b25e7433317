#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/rect.h"

namespace sv {

class Node;

/// A label or a tappable element that can be seen. Good until the next frame runs.
struct ScreenItem {
  Node* node;
  /// Without its tags. A tappable element without a label of its own has that of the first one inside it.
  std::string text;
  Rect rect;
  /// Where a finger reaches it; nothing when it takes no taps or is covered.
  std::optional<Vec2> tapPoint;
  bool overflows = false;
};

/// What a player sees. Points and rectangles are in the engine's screen space, y up.
///
/// A target is "X,Y" in pixels from the top left, a node's name or the tail of its path, or a label's text in double
/// quotes. Of several matches the one that can be reached wins, then the one that can be seen.
class Screen {
 public:
  static std::vector<ScreenItem> Items();

  static bool Shows(const std::string& target);
  /// Whether it shows and is something to tap, even if it is covered for now.
  static bool IsControl(const std::string& target);
  /// Where a finger reaches the target; nothing when it is missing, hidden or covered.
  static std::optional<Vec2> FindPoint(const std::string& target);
  /// The same, but a `CommandError` says why not.
  static Vec2 PointOn(const std::string& target);
  /// Finds hidden nodes too. Throws a `CommandError` when there is none.
  static Node& FindNode(const std::string& target);

  /// Takes "WxH".
  static void Resize(const std::string& size);
};

}  // namespace sv
