/*
 * Derives the backward links of a map of levels from its forward ones and answers questions about
 * order, areas and junctions. `InitializeBranches` has to run first, because merges are recognised
 * by `previous` and the backward walks follow it. The queries then only read `nodes`, and the
 * walks end because the links form no cycle.
 */
#include "run/levels/level_graph.h"

#include <algorithm>

#include "core/helpers/lists.h"

namespace sv {

void LevelGraph::InitializeBranches() {
  for (LevelNode& node : nodes) {
    // Clearing first lets this run again without listing a level twice.
    node.previous.clear();
    for (const LevelNode& other : nodes) {
      if (Holds(other.next, node.levelNumber)) node.previous.push_back(other.levelNumber);
    }
  }
}

std::vector<LevelNode> LevelGraph::GetBranchLevels() const {
  std::vector<LevelNode> branches;
  std::ranges::copy_if(nodes, std::back_inserter(branches), &LevelNode::IsBranchNode);
  return branches;
}

std::vector<LevelNode> LevelGraph::GetMergeLevels() const {
  std::vector<LevelNode> merges;
  std::ranges::copy_if(nodes, std::back_inserter(merges), &LevelNode::IsMergeNode);
  return merges;
}

// Grows the list in both directions from the given level. With 1→2, 2→3 and 4, 3→5, 4→5 and 5→6,
// the areas are {1, 2}, {3}, {4} and {5, 6}.
std::vector<int> LevelGraph::GetLevelsInArea(int levelNumber) const {
  std::vector<int> area = {levelNumber};
  while (true) {
    const LevelNode& first = GetNode(area.front());
    if (first.IsMergeNode() || first.previous.empty() || IsBranchLevel(first.previous[0])) break;
    area.insert(area.begin(), first.previous[0]);
  }
  while (true) {
    const LevelNode& last = GetNode(area.back());
    if (last.IsBranchNode() || last.next.empty() || IsMergeLevel(last.next[0])) break;
    area.push_back(last.next[0]);
  }
  return area;
}

bool LevelGraph::IsSameArea(int level1, int level2) const {
  return level1 == level2 || Holds(GetLevelsInArea(level1), level2);
}

bool LevelGraph::IsLevelBefore(int levelAfter, int levelBefore) const {
  if (levelAfter <= 0) return false;
  std::vector<int> reached = {levelAfter};
  // `reached` is both queue and visited list. It grows during the loop, so the loop goes by index;
  // an iterator could be invalidated.
  for (size_t i = 0; i < reached.size(); ++i) {
    for (int previous : GetNode(reached[i]).previous) {
      if (!Holds(reached, previous)) reached.push_back(previous);
    }
  }
  return Holds(reached, levelBefore);
}

// Levels on parallel arms fail both tests: neither leads to the other.
bool LevelGraph::IsSameBranch(int level1, int level2) const {
  return IsLevelBefore(level1, level2) || IsLevelBefore(level2, level1);
}

std::vector<LevelNode> LevelGraph::GetAllLevelsTo(int levelNumber) const {
  std::vector<LevelNode> levels = WalkEveryPath(levelNumber, &LevelNode::previous);
  // The walk runs from the level back to a start, so it is turned round to begin at a start.
  std::ranges::reverse(levels);
  return levels;
}

std::vector<LevelNode> LevelGraph::GetBranchMergeLevelsAfter(int levelNumber) const {
  std::vector<LevelNode> levels = WalkEveryPath(levelNumber, &LevelNode::next);
  std::erase_if(levels, [](const LevelNode& node) { return node.IsRegularNode(); });
  return levels;
}

// Keeps no visited list, so a level after a merge is walked once for each path.
std::vector<LevelNode> LevelGraph::WalkEveryPath(int levelNumber, std::vector<int> LevelNode::*links) const {
  std::vector<LevelNode> walked;
  for (std::vector<int> stack = {levelNumber}; !stack.empty();) {
    const LevelNode& node = GetNode(stack.back());
    stack.pop_back();
    walked.push_back(node);
    stack.insert(stack.end(), (node.*links).begin(), (node.*links).end());
  }
  return walked;
}

}  // namespace sv
