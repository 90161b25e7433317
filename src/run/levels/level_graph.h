#pragma once

#include <vector>

#include "run/levels/level_node.h"

namespace sv {

/// Which level leads to which. Levels are numbered from 1; asking about one outside the graph throws.
class LevelGraph {
 public:
  /// Fills in every node's `previous`, which all the queries need.
  void InitializeBranches();

  const LevelNode& GetNode(int levelNumber) const { return nodes.at(levelNumber - 1); }
  std::vector<LevelNode> GetBranchLevels() const;
  std::vector<LevelNode> GetMergeLevels() const;
  bool IsBranchLevel(int levelNumber) const { return GetNode(levelNumber).IsBranchNode(); }
  bool IsMergeLevel(int levelNumber) const { return GetNode(levelNumber).IsMergeNode(); }

  /// The straight run of levels around this one. A merge opens an area and a branch closes it.
  std::vector<int> GetLevelsInArea(int levelNumber) const;
  bool IsSameArea(int level1, int level2) const;
  /// Whether some path to `levelAfter` passes `levelBefore`. A level is before itself; nothing is before 0.
  bool IsLevelBefore(int levelAfter, int levelBefore) const;
  bool IsSameBranch(int level1, int level2) const;

  /// From a start up to and with the level. One that lies on several paths is listed once for each.
  std::vector<LevelNode> GetAllLevelsTo(int levelNumber) const;
  /// The junctions from the level on, again once for each path.
  std::vector<LevelNode> GetBranchMergeLevelsAfter(int levelNumber) const;

  /// In level order, without cycles.
  std::vector<LevelNode> nodes;

 private:
  /// Depth first, the last link first.
  std::vector<LevelNode> WalkEveryPath(int levelNumber, std::vector<int> LevelNode::*links) const;
};

}  // namespace sv
