#pragma once

#include <vector>

namespace sv {

class Fields;

/// A level's place on the map. It branches where several levels follow it, and merges where several lead to it.
struct LevelNode {
  void Describe(Fields& fields);

  int levelIndex() const { return levelNumber - 1; }
  bool IsBranchNode() const { return forceBranch || next.size() > 1; }
  bool IsMergeNode() const { return previous.size() > 1; }
  bool IsRegularNode() const { return !IsBranchNode() && !IsMergeNode(); }

  int levelNumber = 0;
  bool forceBranch = false;
  std::vector<int> next;
  /// Not authored: see `SimpleLevelSet::InitializeBranches`.
  std::vector<int> previous;
};

}  // namespace sv
