#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace sv {

struct LootboxReward;
class RectTransform;

/// The row of tiles in which the chest popups show a bundle: one tile for each thing, copied from a template of its
/// kind, revealed one after another, the row sliding along once they no longer fit its view.
namespace RewardTiles {

/// The kinds of tile, one template each.
enum class TileType { Shard, Weapon, Cosmetic, Coins, Gems, Energy };

struct Templates {
  Ref<Node> shard, weapon, cosmetic, coins, gems, energy;
};

/// Makes a shown copy of the template for a tile of that type, and records it.
using Spawner = std::function<Node&(const Ref<Node>& source, TileType type)>;

/// How many tiles `Make` makes at most: each weapon, cosmetic and shard stack, and coins above 0, gems above 0 and
/// energy other than 0.
int Count(const LootboxReward& reward);

/// Fills the tiles of a bundle in this order: each weapon, each cosmetic, each shard stack, the coins, the gems, the
/// energy; the pictures and texts go to children of the tile, by path (a weapon's to "Container/WeaponContainer/...").
/// A kind without a template, and an item the game does not know, get no tile.
void Make(const LootboxReward& reward, const Templates& templates, const Spawner& spawn);

/// The text of an energy tile.
std::string EnergyText(int amount);

/// Sets the first label at or under `path` in `node`; nothing when there is none.
void SetLabel(Node& node, std::string_view path, const std::string& text);

/// Appends to `sequence` the tiles' reveal, each scaling to 1 over `seconds`. Once `tileWidth` tiles no longer fit
/// `viewWidth`, each further reveal also moves `row` left: the first time by what was left of the view, then by a
/// tile. `alongsideFirst` runs beside the first tile. `scrolled` is set when the row moved.
Tweener AppendReveal(Tweener sequence, const std::vector<Ref<RectTransform>>& tiles, float tileWidth, float viewWidth,
                     RectTransform* row, float seconds, bool& scrolled, const Tweener& alongsideFirst = {});

}  // namespace RewardTiles

}  // namespace sv
