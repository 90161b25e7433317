/*
 * Maps a currency to its save keys, its icon and its text tag. The keys and the icon come from
 * CoinsController through one shared chooser, so the order of its arguments is what ties a
 * currency to its data.
 */
#include "economy/currency_type.h"

#include <fmt/core.h>

#include "economy/coins_controller.h"

namespace sv::CurrencyTypeExtensions {
namespace {

// Arguments go coin, gem, event coin, and a type that is neither of the last two gets the coin's.
// The result refers to one of the arguments, so they must outlive its use.
template <class T>
const T& Choose(CurrencyType type, const T& coin, const T& gem, const T& eventCoin) {
  return type == CurrencyType::Gem ? gem : type == CurrencyType::EventCoins ? eventCoin : coin;
}

}  // namespace

std::string_view GetKey(CurrencyType type) {
  return Choose(type, CoinsController::PLAYER_MAIN_COINS_KEY, CoinsController::PLAYER_GEMS_KEY,
                CoinsController::PLAYER_EVENT_COINS_KEY);
}

std::string_view GetGainedKey(CurrencyType type) {
  return Choose(type, CoinsController::PLAYER_MAIN_COINS_GAINED_KEY, CoinsController::PLAYER_GEMS_GAINED_KEY,
                CoinsController::PLAYER_EVENT_COINS_GAINED_KEY);
}

std::string_view GetSpentKey(CurrencyType type) {
  return Choose(type, CoinsController::PLAYER_MAIN_COINS_SPENT_KEY, CoinsController::PLAYER_GEMS_SPENT_KEY,
                CoinsController::PLAYER_EVENT_COINS_SPENT_KEY);
}

const Sprite& GetSprite(CurrencyType type) {
  // Needs a live controller, and the returned reference is into it, so it must not be kept beyond
  // the controller's life.
  const CoinsController& icons = *CoinsController::instance();
  return Choose(type, icons.coinSprite, icons.gemSprite, icons.eventCoinSprite);
}

// The enum's number goes into the tag, so the type numbered 1 gives "<sprite=1>". Renumbering the
// enum would change which icon the text asks for.
std::string GetSpriteString(CurrencyType type) { return fmt::format("<sprite={}>", static_cast<int>(type)); }

}  // namespace sv::CurrencyTypeExtensions
