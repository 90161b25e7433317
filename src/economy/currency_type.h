#pragma once

#include <string>
#include <string_view>

namespace sv {

class Sprite;

enum class CurrencyType { Coin, Gem, EventCoins };

/// A number that names no currency has the coin's keys and sprite.
namespace CurrencyTypeExtensions {

/// The save keys of the balance and of the two lifetime totals.
std::string_view GetKey(CurrencyType type);
std::string_view GetGainedKey(CurrencyType type);
std::string_view GetSpentKey(CurrencyType type);
const Sprite& GetSprite(CurrencyType type);
/// The tag that shows its icon inside a label.
std::string GetSpriteString(CurrencyType type);

}  // namespace CurrencyTypeExtensions

}  // namespace sv
